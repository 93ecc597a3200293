/*
 * Checks the colour group of the ini file and the parsing of the tolerance dialog.
 * readColourSettings falls back to the default value by value. writeColourSettings rewrites only
 * its own group and returns a message when it fails. readColourDialog and colourDialogTexts
 * convert between settings and dialog texts using the Polish number format. init gives each test a
 * fresh temporary folder, and the write and read helpers handle the raw bytes of the file there,
 * so the layout on disk can be compared exactly.
 */
#include "colour/coloursettings.h"
#include "shell/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tiskal;

// QTest data columns and QFETCH need these types registered as metatypes.
Q_DECLARE_METATYPE(tiskal::ColourSettings)
Q_DECLARE_METATYPE(tiskal::ColourDialogTexts)

namespace {

// Comma decimal format used both when reading dialog boxes and when filling them.
const NumberFormat comma = NumberFormat::polish();

// Differs from the defaults in the formula, in each of the four tolerances, in the reference and
// in two sheet rows whose fractional values must survive writing.
ColourSettings everythingChanged()
{
    ColourSettings settings;
    settings.formula = DeltaEFormula::DE94;
    // A zero tolerance is a real value, kept apart from a missing one: the file stores "0" against
    // an empty value, and the dialog shows "0,0" against an empty box.
    settings.tolerances = {2.25, std::nullopt, 0, 4};
    settings.reference = ColourReference::Sheet;
    settings.sheet[0] = Lab{94.81, 1.02, -5.875};
    settings.sheet[7] = Lab{24, 21.5, -47.25};
    return settings;
}

// The formula is fixed at DE76, so a dialog that is read successfully always changes the formula
// to DE76.
ColourDialogTexts dialog(const QString &paper, const QString &cmy, const QString &black,
                         const QString &overprint)
{
    return {DeltaEFormula::DE76, paper, cmy, black, overprint};
}

} // namespace

class tst_ColourSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void aMissingFileGivesTheDefaults();
    void settingsComeBackAsWritten_data();
    void settingsComeBackAsWritten();
    void theFileReadsAsTheKeysSay();
    void unreadableValuesGiveTheDefault_data();
    void unreadableValuesGiveTheDefault();
    void otherGroupsStayByteForByte();
    void aWriteThatFailsKeepsTheOldFile();
    void theDialogChecksEachFilledBox_data();
    void theDialogChecksEachFilledBox();
    void theDialogShowsTheStoredTolerances();

private:
    // The ini file inside the temporary folder of the current test.
    QString path() const { return m_dir->filePath(iniFileName); }
    void write(const QByteArray &bytes) const;
    QByteArray read() const;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ColourSettings::init()
{
    // A fresh folder per test: QSettings keeps what it read of a path for the whole process.
    m_dir = std::make_unique<QTemporaryDir>();
}

void tst_ColourSettings::write(const QByteArray &bytes) const
{
    QFile file(path());
    // A failed QVERIFY here only returns from this helper and marks the test as failed; the caller
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray tst_ColourSettings::read() const
{
    QFile file(path());
    // A missing file reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_ColourSettings::aMissingFileGivesTheDefaults()
{
    // Reading a missing file gives the defaults and does not create the file.
    const ColourSettings settings = readColourSettings(path());
    QCOMPARE(settings, ColourSettings());
    QCOMPARE(settings.formula, DeltaEFormula::DE00);
    QCOMPARE(settings.tolerances, (ColourTolerances{3.0, 3.5, 5.0, std::nullopt}));
    QCOMPARE(settings.reference, ColourReference::Fogra51);
    // With the FOGRA51 reference, aims() returns the fogra51() table row by row, each wrapped in
    // an optional.
    QCOMPARE(settings.aims()[1], std::optional(fogra51()[1]));
    QVERIFY(!QFile::exists(path()));
}

void tst_ColourSettings::settingsComeBackAsWritten_data()
{
    QTest::addColumn<ColourSettings>("settings");

    QTest::newRow("the defaults") << ColourSettings();
    QTest::newRow("another formula, a kind without tolerance, a sheet of two patches") << everythingChanged();
}

void tst_ColourSettings::settingsComeBackAsWritten()
{
    QFETCH(ColourSettings, settings);

    // nullopt means the write succeeded with no message.
    QCOMPARE(writeColourSettings(path(), settings), std::nullopt);
    QCOMPARE(readColourSettings(path()), settings);
}

void tst_ColourSettings::theFileReadsAsTheKeysSay()
{
    // Numbers are written with a point and no trailing zeros, a missing tolerance as an empty
    // value, and sheet values under keys of the form arkusz_<channel>_<row>.
    QCOMPARE(writeColourSettings(path(), everythingChanged()), std::nullopt);
    QSettings ini(path(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("barwa"));
    QCOMPARE(ini.value("wzor").toString(), QStringLiteral("de94"));
    QCOMPARE(ini.value("tolpapier").toString(), QStringLiteral("2.25"));
    QCOMPARE(ini.value("tolcmy").toString(), QString());
    QCOMPARE(ini.value("tolk").toString(), QStringLiteral("0"));
    QCOMPARE(ini.value("tolrgb").toString(), QStringLiteral("4"));
    QCOMPARE(ini.value("wzorzec").toString(), QStringLiteral("arkusz"));
    QCOMPARE(ini.value("arkusz_L_0").toString(), QStringLiteral("94.81"));
    QCOMPARE(ini.value("arkusz_b_0").toString(), QStringLiteral("-5.875"));
    QCOMPARE(ini.value("arkusz_a_7").toString(), QStringLiteral("21.5"));
    // Rows without a value still get their keys, each with an empty value.
    QVERIFY(ini.contains("arkusz_L_3"));
    QCOMPARE(ini.value("arkusz_L_3").toString(), QString());
}

void tst_ColourSettings::unreadableValuesGiveTheDefault_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<ColourSettings>("expected");

    // Each bad value falls back to its own default; only the empty tolerance and the one complete
    // sheet row change the result.
    const ColourSettings defaults;
    QTest::newRow("an unknown formula is dE00") << QByteArray("wzor=cmc") << defaults;
    QTest::newRow("a negative tolerance") << QByteArray("tolpapier=-1") << defaults;
    // The file only takes a point as the decimal sign, so a quoted comma is rejected, unlike in
    // the dialog.
    QTest::newRow("a tolerance with a comma") << QByteArray("tolcmy=\"3,5\"") << defaults;
    QTest::newRow("a tolerance in words") << QByteArray("tolk=five") << defaults;
    ColourSettings noPaper;
    noPaper.tolerances.paper.reset();
    // An empty tolerance is read as none, while a malformed one gives the default of 3,0.
    QTest::newRow("an empty tolerance is none") << QByteArray("tolpapier=") << noPaper;
    QTest::newRow("an unknown reference is FOGRA51") << QByteArray("wzorzec=fogra39") << defaults;
    // A sheet row needs all three of L*, a* and b*; a partial row is dropped.
    QTest::newRow("a sheet row without its b*") << QByteArray("arkusz_L_1=50\narkusz_a_1=-30") << defaults;
    QTest::newRow("a sheet row out of range")
        << QByteArray("arkusz_L_1=101\narkusz_a_1=0\narkusz_b_1=0") << defaults;
    ColourSettings sheet;
    sheet.reference = ColourReference::Sheet;
    sheet.sheet[4] = Lab{17, 0, -1};
    QTest::newRow("a sheet of one row")
        << QByteArray("wzorzec=arkusz\narkusz_L_4=17\narkusz_a_4=0\narkusz_b_4=-1\narkusz_L_8=1") << sheet;
}

void tst_ColourSettings::unreadableValuesGiveTheDefault()
{
    QFETCH(QByteArray, lines);
    QFETCH(ColourSettings, expected);

    // Each case is wrapped in the colour group, with one value per line.
    write("[barwa]\n" + lines + "\n");
    QCOMPARE(readColourSettings(path()), expected);
}

// The rewrite keeps every other group byte for byte, including its CR LF line ends, and drops keys
// of the colour group that it does not write.
void tst_ColourSettings::otherGroupsStayByteForByte()
{
    // The tone settings and a group this program does not know, with CR LF line ends.
    const QByteArray tone = "[tony]\r\nwzor=yule-nielsen\r\nn=1.7\r\n\r\n";
    const QByteArray other = "[okno]\r\nx=1\r\n";
    write(tone + "[barwa]\r\nwzor=de76\r\nstary=klucz\r\n\r\n" + other);
    QCOMPARE(writeColourSettings(path(), everythingChanged()), std::nullopt);
    const QByteArray after = read();
    // The colour group stays in its old place, and its new keys use the CR LF ends of the file.
    QVERIFY2(after.startsWith(tone + "[barwa]\r\nwzor=de94\r\n"), after.constData());
    QVERIFY2(after.endsWith("arkusz_b_7=-47.25\r\n" + other), after.constData());
    QVERIFY(!after.contains("stary"));

    // A file without the group gets it at its end, after a blank line; writing the tone group
    // again leaves it as it was.
    write("[tony]\nwzor=murray-davies\n");
    QCOMPARE(writeColourSettings(path(), ColourSettings()), std::nullopt);
    // Everything from the colour group to the end of the file, kept to compare against after the
    // tone group is rewritten.
    const QByteArray colour = read().mid(read().indexOf("[barwa]"));
    // An appended group follows a blank line and uses the LF ends already found in the file.
    QVERIFY2(read().startsWith("[tony]\nwzor=murray-davies\n\n[barwa]\nwzor=de00\n"), read().constData());
    QCOMPARE(writeIniGroup(path(), QStringLiteral("tony"),
                           {{QStringLiteral("wzor"), QStringLiteral("yule-nielsen")}}),
             std::nullopt);
    // writeIniGroup replaces only the key lines of its own group; the colour group is unchanged.
    QCOMPARE(read(), "[tony]\nwzor=yule-nielsen\n" + colour);
}

void tst_ColourSettings::aWriteThatFailsKeepsTheOldFile()
{
    // The settings "file" is a folder: nothing can replace it, and the failure is told.
    QVERIFY(QDir(m_dir->path()).mkdir(iniFileName));
    // A returned message means the write failed; the folder is still there afterwards.
    QVERIFY(writeColourSettings(path(), everythingChanged()).has_value());
    QVERIFY(QFileInfo(path()).isDir());
}

void tst_ColourSettings::theDialogChecksEachFilledBox_data()
{
    QTest::addColumn<ColourDialogTexts>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<ColourTolerances>("tolerances");

    // One message covers any bad box.
    const QString bad = QStringLiteral("Zła wartość tolerancji");
    // The dialog takes both a comma and a point.
    QTest::newRow("numbers with a comma or a point")
        << dialog("2,5", "3.25", "0", "4") << QString() << ColourTolerances{2.5, 3.25, 0, 4};
    QTest::newRow("empty boxes are kinds without verdict")
        << dialog("", "3", "", "") << QString()
        << ColourTolerances{std::nullopt, 3, std::nullopt, std::nullopt};
    QTest::newRow("a negative tolerance") << dialog("3", "3", "-1", "") << bad << ColourTolerances();
    QTest::newRow("a letter") << dialog("3", "x", "5", "") << bad << ColourTolerances();
    // A single space is not treated as an empty box, so it is rejected.
    QTest::newRow("a blank is no number") << dialog("3", "3", "5", " ") << bad << ColourTolerances();
}

void tst_ColourSettings::theDialogChecksEachFilledBox()
{
    QFETCH(ColourDialogTexts, texts);
    QFETCH(QString, message);
    QFETCH(ColourTolerances, tolerances);

    ColourSettings before = everythingChanged();
    const auto result = readColourDialog(texts, before, comma);
    // On an error the result holds only the message, so there are no settings to compare.
    if (!message.isEmpty()) {
        QCOMPARE(std::get<QString>(result), message);
        return;
    }
    // The formula and tolerances change; the reference and the sheet stay.
    ColourSettings expected = before;
    expected.formula = DeltaEFormula::DE76;
    expected.tolerances = tolerances;
    QCOMPARE(std::get<ColourSettings>(result), expected);
}

void tst_ColourSettings::theDialogShowsTheStoredTolerances()
{
    // Tolerances are shown with at least one decimal: 3 becomes "3,0", 2.25 keeps "2,25", 0
    // becomes "0,0", and a missing tolerance shows as an empty box.
    QCOMPARE(colourDialogTexts(ColourSettings(), comma),
             (ColourDialogTexts{DeltaEFormula::DE00, "3,0", "3,5", "5,0", ""}));
    QCOMPARE(colourDialogTexts(everythingChanged(), comma),
             (ColourDialogTexts{DeltaEFormula::DE94, "2,25", "", "0,0", "4,0"}));
    QCOMPARE(formulaName(DeltaEFormula::DE94), QStringLiteral("dE94"));
}

QTEST_APPLESS_MAIN(tst_ColourSettings)
#include "tst_coloursettings.moc"
