/*
 * Tests the two settings files in isolation from any window. The numbers file holds six
 * comma-separated fields ending in CRLF, written with a point. The lists file holds two quoted
 * texts encoded in Windows-1250. Encoding and decoding are tested separately and then
 * round-tripped. File-level reads and writes are checked against missing, unreadable and
 * pre-existing files. List texts are split at CRLF, and folders get exactly one trailing
 * separator.
 */
#include "shell/cp1250.h"
#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace tiskal;

// Built with QTEST_APPLESS_MAIN: every function tested here works on byte arrays, strings or
// files, so no application object is created.
class tst_SettingsFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsAreWrittenByteForByte();
    void numbersAreWrittenWithAPoint();
    void listsAreWrittenInWindows1250();
    void cp1250RoundTrip();
    void cp1250WritesUnknownCharactersAsQuestionMarks();
    void numbersAreReadBack();
    void theLargestDoublesAreWrittenWithTheirFifteenDigits();
    void listsAreReadBack();
    void readsTheFieldsAsTheFormatDefines_data();
    void readsTheFieldsAsTheFormatDefines();
    void badNumbersFilesFail_data();
    void badNumbersFilesFail();
    void badListsFilesFail_data();
    void badListsFilesFail();
    void missingFilesGiveTheDefaults();
    void unreadableFilesFail();
    void writingReplacesTheWholeFile();
    void aFailedWriteIsReported();
    void listsSplit_data();
    void listsSplit();
    void folderGetsOneSeparator_data();
    void folderGetsOneSeparator();

private:
    // A single temporary folder for the whole class; only writingReplacesTheWholeFile writes into
    // it.
    QTemporaryDir m_dir;
    // Ends in '/' because the file names are appended to it directly.
    QString folder() const { return QDir(m_dir.path()).absolutePath() + u'/'; }
};

void tst_SettingsFiles::defaultsAreWrittenByteForByte()
{
    // Compared as spaced hex, so a wrong CR or LF shows up as a visible byte rather than as
    // whitespace.
    QCOMPARE(encodeNumbers(Settings::defaults()).toHex(' '), QByteArray("40,80,22,22,3.5,1\r\n").toHex(' '));
    QCOMPARE(encodeLists(ListTexts::defaults()), QByteArray("\"maszyna\",\"farba\"\r\n"));
}

void tst_SettingsFiles::numbersAreWrittenWithAPoint()
{
    const Settings settings{37.5, 99.9, 8.0, 23.0, 4.2, qint16(0)};
    // Whole values lose their fraction: 8.0 is written as "8" and 23.0 as "23".
    QCOMPARE(encodeNumbers(settings), QByteArray("37.5,99.9,8,23,4.2,0\r\n"));
}

void tst_SettingsFiles::listsAreWrittenInWindows1250()
{
    // A CRLF inside a list text is written as it stands, inside the quotes.
    const ListTexts lists{QStringLiteral("Ząbkowice\r\nŁódź"), QStringLiteral("Żółć")};
    // ą B9, Ł A3, ó F3, d, ź 9F, Ż AF, ł B3, ć E6
    QCOMPARE(encodeLists(lists).toHex(' '), QByteArray("\"Z\xb9"
                                                       "bkowice\r\n\xa3\xf3"
                                                       "d\x9f\",\"\xaf\xf3\xb3\xe6\"\r\n")
                                                .toHex(' '));
}

void tst_SettingsFiles::cp1250RoundTrip()
{
    const QString polish = QStringLiteral("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ × €");
    QCOMPARE(fromCp1250(toCp1250(polish)), polish);
    // Besides Polish letters, × and € also survive the round trip; × maps to the single byte d7.
    QCOMPARE(toCp1250(u"×").toHex(), QByteArray("d7"));
}

void tst_SettingsFiles::cp1250WritesUnknownCharactersAsQuestionMarks()
{
    // Each character with no Windows-1250 byte becomes one '?'. An emoji, which takes a surrogate
    // pair in a QString, still becomes a single '?'.
    QCOMPARE(toCp1250(u"Жa中"), QByteArray("?a?"));
    QCOMPARE(toCp1250(QString::fromUcs4(U"x\U0001F600y")), QByteArray("x?y"));
}

void tst_SettingsFiles::numbersAreReadBack()
{
    const Settings settings{37.5, 80.0, 8.0, 23.0, 4.2, qint16(0)};
    // Settings{} is only the fallback for fields that fail; a clean read replaces every field.
    const NumbersRead read = decodeNumbers(encodeNumbers(settings), Settings{});
    QVERIFY(!read.failure);
    QCOMPARE(read.settings, settings);
}

void tst_SettingsFiles::theLargestDoublesAreWrittenWithTheirFifteenDigits()
{
    // Shown, such a value is "-", as its 15 digits lie beyond the range; the file keeps them.
    constexpr double largest = std::numeric_limits<double>::max();
    // Written with 15 significant digits, max rounds up to 1.79769313486232E+308, which lies
    // beyond the largest double. The decoder still reads it back as exactly ±max.
    const Settings settings{40.0, 80.0, largest, -largest, 3.5, qint16(1)};
    const QByteArray written = encodeNumbers(settings);
    QCOMPARE(written, QByteArray("40,80,1.79769313486232E+308,-1.79769313486232E+308,3.5,1\r\n"));
    const NumbersRead read = decodeNumbers(written, Settings{});
    QVERIFY(!read.failure);
    QCOMPARE(read.settings, settings);
}

void tst_SettingsFiles::listsAreReadBack()
{
    // Quotes let a comma and CRLFs stay inside one field, including a trailing CRLF and an empty
    // line.
    const ListTexts lists{QStringLiteral("A\r\nB\r\n"), QStringLiteral("Ink, with a comma\r\n\r\nŁ")};
    const ListsRead read = decodeLists(encodeLists(lists));
    QVERIFY(!read.failure);
    QCOMPARE(read.lists, lists);
}

void tst_SettingsFiles::readsTheFieldsAsTheFormatDefines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("pole1");
    // pole1 is the first field and jednCeny the sixth, which is read as a 16-bit integer.
    QTest::addColumn<int>("jednCeny");

    QTest::newRow("one line") << QByteArray("37.5,80,22,22,3.5,1\r\n") << 37.5 << 1;
    QTest::newRow("no line end after the last field") << QByteArray("40,80,22,22,3.5,0") << 40.0 << 0;
    QTest::newRow("fields on separate lines")
        << QByteArray("40\r\n80\r\n22\r\n22\r\n3.5\r\n1\r\n") << 40.0 << 1;
    QTest::newRow("blanks around fields") << QByteArray(" 40 , 80,22,22,3.5, 1\r\n") << 40.0 << 1;
    QTest::newRow("a quoted number") << QByteArray("\"50\",80,22,22,3.5,1\r\n") << 50.0 << 1;
    QTest::newRow("extra fields are not read") << QByteArray("40,80,22,22,3.5,1,99\r\n") << 40.0 << 1;
    QTest::newRow("an exponent, as very large values are written")
        << QByteArray("1E+2,80,22,22,3.5,1") << 100.0 << 1;
    // 2.5 rounds half to even, giving 2; 3.5 would give 4.
    QTest::newRow("a unit that rounds half to even") << QByteArray("40,80,22,22,3.5,2.5") << 40.0 << 2;
    // Any value that fits 16 bits is accepted, negative ones included.
    QTest::newRow("any other unit number") << QByteArray("40,80,22,22,3.5,-7") << 40.0 << -7;
}

void tst_SettingsFiles::readsTheFieldsAsTheFormatDefines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(double, pole1);
    QFETCH(int, jednCeny);

    const NumbersRead read = decodeNumbers(bytes, Settings{});
    QVERIFY(!read.failure);
    QCOMPARE(read.settings.pole1, pole1);
    QCOMPARE(read.settings.jednCeny, qint16(jednCeny));
}

// pole1 is field 1 and cenaSkanu field 5, so each row shows how far reading got. In "five fields
// only", both 37.5 and 3.5 are taken before TooFewFields. In "a letter in a field", reading stops
// at field 2, so cenaSkanu keeps 5.
void tst_SettingsFiles::badNumbersFilesFail_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("pole1After");
    QTest::addColumn<double>("cenaSkanuAfter");

    // The values before are 1, 2, 3, 4, 5 and 6; fields read before the failure replace them.
    QTest::newRow("an empty file") << QByteArray() << int(FileFailure::TooFewFields) << 1.0 << 5.0;
    QTest::newRow("five fields only")
        << QByteArray("37.5,80,22,22,3.5\r\n") << int(FileFailure::TooFewFields) << 37.5 << 3.5;
    QTest::newRow("a letter in a field")
        << QByteArray("40,8o,22,22,3.5,1\r\n") << int(FileFailure::NotANumber) << 40.0 << 5.0;
    QTest::newRow("an empty field") << QByteArray("40,,22,22,3.5,1\r\n") << int(FileFailure::NotANumber)
                                    << 40.0 << 5.0;
    QTest::newRow("binary bytes") << QByteArray("\x01\xff\x00\x13,\x80", 6) << int(FileFailure::NotANumber)
                                  << 1.0 << 5.0;
    QTest::newRow("a unit beyond 16 bits")
        << QByteArray("40,80,22,22,3.5,40000") << int(FileFailure::OutOfRange) << 40.0 << 3.5;
    // An overflowing double counts as not a number, not as out of range, and leaves pole1 at 1.
    QTest::newRow("a number beyond a double")
        << QByteArray("1e999,80,22,22,3.5,1") << int(FileFailure::NotANumber) << 1.0 << 5.0;
}

// jednCeny always keeps its old value of 6, because every row fails at or before the sixth field.
void tst_SettingsFiles::badNumbersFilesFail()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, number);
    QFETCH(double, pole1After);
    QFETCH(double, cenaSkanuAfter);

    const Settings before{1.0, 2.0, 3.0, 4.0, 5.0, qint16(6)};
    const NumbersRead read = decodeNumbers(bytes, before);
    QVERIFY(read.failure);
    QCOMPARE(read.failure->number, number);
    QVERIFY(!read.failure->description.isEmpty());
    QCOMPARE(read.settings.pole1, pole1After);
    QCOMPARE(read.settings.cenaSkanu, cenaSkanuAfter);
    QCOMPARE(read.settings.jednCeny, before.jednCeny);
}

void tst_SettingsFiles::badListsFilesFail_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("an empty file") << QByteArray();
    QTest::newRow("one field only") << QByteArray("\"maszyna\"\r\n");
    // The unclosed quote runs to the end of the data, so only one field is found.
    QTest::newRow("an unclosed quote swallows the rest") << QByteArray("\"maszyna,farba\r\n");
}

void tst_SettingsFiles::badListsFilesFail()
{
    QFETCH(QByteArray, bytes);
    const ListsRead read = decodeLists(bytes);
    QVERIFY(read.failure);
    QCOMPARE(read.failure->number, int(FileFailure::TooFewFields));
}

// When the files are missing, the result is the defaults, not the Settings{} passed in as the
// fallback.
void tst_SettingsFiles::missingFilesGiveTheDefaults()
{
    QTemporaryDir empty;
    const QString folder = empty.path() + u'/';
    const NumbersRead numbers = readNumbersFile(folder, Settings{});
    QVERIFY(!numbers.failure);
    QCOMPARE(numbers.settings, Settings::defaults());
    const ListsRead lists = readListsFile(folder);
    QVERIFY(!lists.failure);
    QCOMPARE(lists.lists, ListTexts::defaults());
    // Reading creates nothing.
    QVERIFY(QDir(folder).isEmpty());
}

// A folder that carries a file's name exists but cannot be opened, which is a CannotOpen failure
// rather than the defaults.
void tst_SettingsFiles::unreadableFilesFail()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QVERIFY(QDir(folder).mkdir(numbersFileName));
    QVERIFY(QDir(folder).mkdir(listsFileName));
    const NumbersRead numbers = readNumbersFile(folder, Settings{});
    QVERIFY(numbers.failure);
    QCOMPARE(numbers.failure->number, int(FileFailure::CannotOpen));
    const ListsRead lists = readListsFile(folder);
    QVERIFY(lists.failure);
    QCOMPARE(lists.failure->number, int(FileFailure::CannotOpen));
}

// The 200 bytes written beforehand must leave no tail behind the new, shorter contents. A write
// returns an empty optional on success.
void tst_SettingsFiles::writingReplacesTheWholeFile()
{
    QFile old(folder() + numbersFileName);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(200, 'x'));
    old.close();
    QVERIFY(!writeNumbersFile(folder(), Settings::defaults()));
    QVERIFY(!writeListsFile(folder(), {QStringLiteral("Ł"), QString()}));
    QFile numbers(folder() + numbersFileName);
    QVERIFY(numbers.open(QIODevice::ReadOnly));
    QCOMPARE(numbers.readAll(), QByteArray("40,80,22,22,3.5,1\r\n"));
    QFile lists(folder() + listsFileName);
    QVERIFY(lists.open(QIODevice::ReadOnly));
    // The empty second list text is still written, as a pair of quotes.
    QCOMPARE(lists.readAll(), QByteArray("\"\xa3\",\"\"\r\n"));
}

void tst_SettingsFiles::aFailedWriteIsReported()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // A folder where the file should go cannot be replaced by it, and stays as it was.
    QVERIFY(QDir(folder).mkdir(numbersFileName));
    const std::optional<FileFailure> failure = writeNumbersFile(folder, Settings::defaults());
    QVERIFY(failure);
    QCOMPARE(failure->number, int(FileFailure::CannotWrite));
    QVERIFY(QFileInfo(folder + numbersFileName).isDir());
    // Writing into a folder that does not exist reports a failure.
    QVERIFY(writeListsFile(folder + QStringLiteral("missing/"), ListTexts::defaults()));
}

void tst_SettingsFiles::listsSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("one entry") << "maszyna" << QStringList{"maszyna"};
    QTest::newRow("an empty text gives one empty entry") << "" << QStringList{""};
    QTest::newRow("a trailing line break gives an empty last entry") << "A\r\nB\r\n"
                                                                     << QStringList{"A", "B", ""};
    QTest::newRow("two line breaks give an empty entry between") << "A\r\n\r\nB" << QStringList{"A", "", "B"};
    QTest::newRow("a LF without CR stays inside its entry") << "A\nB" << QStringList{"A\nB"};
    QTest::newRow("the character after a CR is skipped, whatever it is") << "A\rXB" << QStringList{"A", "B"};
    QTest::newRow("a CR at the very end") << "A\r" << QStringList{"A", ""};
}

void tst_SettingsFiles::listsSplit()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    QCOMPARE(splitListText(text), entries);
}

void tst_SettingsFiles::folderGetsOneSeparator_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a folder gets a separator") << "/opt/tiskal"
                                               << "/opt/tiskal/";
    QTest::newRow("the root keeps its one separator") << "/"
                                                      << "/";
    QTest::newRow("a folder that ends in a separator stays") << "/opt/tiskal/"
                                                             << "/opt/tiskal/";
}

void tst_SettingsFiles::folderGetsOneSeparator()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(withTrailingSeparator(folder), expected);
    QCOMPARE(withTrailingSeparator(QStringLiteral("C:"), u'\\'), QStringLiteral("C:\\"));
    QCOMPARE(withTrailingSeparator(QStringLiteral("C:\\"), u'\\'), QStringLiteral("C:\\"));
}

QTEST_APPLESS_MAIN(tst_SettingsFiles)
#include "tst_settingsfiles.moc"
