/*
 * Tests the CGATS measurement reader, whose entry points readMeasurements (bytes) and
 * readMeasurementFile (path) return a variant: either Measurements, holding one optional Lab value
 * per ColourPatch, or a MeasurementFault. The cgats helper builds a complete file around given
 * data rows, columns and extra header lines, so each case changes only what it probes. The patches
 * helper builds the expected table, and described prints a found table when a comparison fails. Qt
 * Test runs slots in declaration order, so the memory test is declared first and measures growth
 * before the other tests raise the process's peak.
 */
#include "colour/measurementfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace tiskal;

using Patches = PerPatch<std::optional<Lab>>;
// These declarations let Patches and MeasurementFault serve as QTest::addColumn data columns and
// be read back with QFETCH.
Q_DECLARE_METATYPE(Patches)
Q_DECLARE_METATYPE(tiskal::MeasurementFault)

namespace {

// The default format has eight fields: an id, four ink percentages and three Lab values, in that
// order. Most data rows below are written against it.
const QByteArray labColumns = "SAMPLE_ID CMYK_C CMYK_M CMYK_Y CMYK_K LAB_L LAB_A LAB_B";

// A CGATS file with the given columns and data lines; `header` goes before the data format.
QByteArray cgats(const QList<QByteArray> &rows, const QByteArray &columns = labColumns,
                 const QByteArray &header = QByteArray())
{
    QByteArray file = "CGATS.17\nORIGINATOR \"Tiskal test\"\n" + header;
    // NUMBER_OF_FIELDS is counted from the space-separated column names, so a custom column list
    // keeps the header consistent: labColumns gives 8, and the SAMPLE_NAME variant gives 9.
    file += "NUMBER_OF_FIELDS " + QByteArray::number(columns.split(' ').size()) + '\n';
    file += "BEGIN_DATA_FORMAT\n" + columns + "\nEND_DATA_FORMAT\n";
    // Every row passed counts as a set, including comment-only lines. Cases that need another
    // count edit the finished text with replace.
    file += "NUMBER_OF_SETS " + QByteArray::number(rows.size()) + '\n';
    file += "BEGIN_DATA\n";
    for (const QByteArray &row : rows)
        file += row + '\n';
    file += "END_DATA\n";
    return file;
}

// Each listed patch is stored at the array position given by its ColourPatch value. Patches that
// are not listed stay empty, which is what the reader reports for patches it found no row for.
Patches patches(std::initializer_list<std::pair<ColourPatch, Lab>> found)
{
    Patches result;
    for (const auto &[patch, lab] : found)
        result[std::size_t(patch)] = lab;
    return result;
}

const Lab paper{95.00, 1.50, -6.00};
const Lab cyan{56.12, -34.90, -52.52};
const Lab magenta{48.06, 75.29, -5.18};

// Prints every one of the patchCount entries as "L/a/b" or "none", joined by " | ", so a failed
// comparison shows the whole table rather than just false.
QString described(const Patches &found)
{
    QStringList parts;
    for (std::size_t patch = 0; patch < patchCount; ++patch) {
        const std::optional<Lab> &lab = found[patch];
        parts << (lab ? QStringLiteral("%1/%2/%3").arg(lab->L).arg(lab->a).arg(lab->b)
                      : QStringLiteral("none"));
    }
    return parts.join(QStringLiteral(" | "));
}

} // namespace

class tst_MeasurementFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSmallFileCannotMakeTheReaderTakeMuchMemory();
    void theFogra51DataGiveTheAims();
    void readsThePatches_data();
    void readsThePatches();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
    void aFileLargerThan64MegabytesIsNotRead();
};

namespace {

// ru_maxrss is a high-water mark that never falls. A test can therefore only see memory growth
// that goes past the peak the process had already reached.
long peakMemoryKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// Runs first, while the process's peak memory is still low: a header may ask the parser for a
// data table of several hundred megabytes before a single value is read.
void tst_MeasurementFile::aSmallFileCannotMakeTheReaderTakeMuchMemory()
{
    // The header claims 7000 × 7000 values but declares no data format and supplies one row. The
    // reader must refuse it without first reserving room for the claimed table.
    const QByteArray file =
        "CGATS.17\nNUMBER_OF_FIELDS 7000\nNUMBER_OF_SETS 7000\nBEGIN_DATA\n0 0 0 0 95 1.5 -6\nEND_DATA\n";
    const long before = peakMemoryKilobytes();
    QCOMPARE(std::get<MeasurementFault>(readMeasurements(file)), MeasurementFault::NotMeasurements);
    const long grown = peakMemoryKilobytes() - before;
    // 64 * 1024 kilobytes allows the peak to grow by at most 64 MB while this file is read.
    QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("the peak grew by %1 kB").arg(grown)));
}

void tst_MeasurementFile::theFogra51DataGiveTheAims()
{
    // 1617 rows; paper and the solids are there twice, the overprints once.
    const MeasurementReading reading = readMeasurementFile(QStringLiteral(TISKAL_COLOUR_DATA "/fogra51.txt"));
    // The file repeats paper and the solids, so their averaged rows must come out equal to
    // fogra51()'s aims. The comparison runs over all patchCount entries by index.
    QVERIFY(std::holds_alternative<Measurements>(reading));
    const Patches &found = std::get<Measurements>(reading).patches;
    for (std::size_t patch = 0; patch < patchCount; ++patch)
        QCOMPARE(found[patch], std::optional(fogra51()[patch]));
}

void tst_MeasurementFile::readsThePatches_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Patches>("expected");

    // The expected result for the next four rows: paper (no ink), cyan (C 100) and magenta (M
    // 100).
    const Patches three =
        patches({{ColourPatch::Paper, paper}, {ColourPatch::Cyan, cyan}, {ColourPatch::Magenta, magenta}});
    QTest::newRow("decimal points") << cgats({"1 0 0 0 0 95.00 1.50 -6.00", "2 100 0 0 0 56.12 -34.90 -52.52",
                                              "3 0 100 0 0 48.06 75.29 -5.18"})
                                    << three;
    // Unquoted decimal commas in data values must read like points: "95,00" gives 95.
    QTest::newRow("decimal commas in the data block")
        << cgats({"1 0 0 0 0 95,00 1,50 -6,00", "2 100 0 0 0 56,12 -34,90 -52,52",
                  "3 0 100 0 0 48,06 75,29 -5,18"})
        << three;
    // The second column holds names such as "B12" and "1A", so ink and Lab values must be found by
    // column name rather than by position.
    QTest::newRow("an alphanumeric SAMPLE_NAME beside the id")
        << cgats({"1 A1 0 0 0 0 95.00 1.50 -6.00", "2 B12 100 0 0 0 56.12 -34.90 -52.52",
                  "3 1A 0 100 0 0 48.06 75.29 -5.18"},
                 "SAMPLE_ID SAMPLE_NAME CMYK_C CMYK_M CMYK_Y CMYK_K LAB_L LAB_A LAB_B")
        << three;
    // Inside quotes, a comma between digits must not become a decimal comma, and a "#" must not
    // start a comment, whether in a data row or in the DESCRIPTOR header line.
    QTest::newRow("quoted names with a comma between digits and a hash")
        << cgats({"1 \"papier 1,5 #1\" 0 0 0 0 95.00 1.50 -6.00",
                  "2 'cyan, 100 %' 100 0 0 0 56.12 -34.90 -52.52",
                  "3 \"magenta\" 0 100 0 0 48.06 75.29 -5.18"},
                 "SAMPLE_ID SAMPLE_NAME CMYK_C CMYK_M CMYK_Y CMYK_K LAB_L LAB_A LAB_B",
                 "DESCRIPTOR \"pomiar 1,5 # nie komentarz\"\n")
        << three;
    // There is no SAMPLE_ID and Lab comes before CMYK. Every line end becomes CR LF, and
    // NUMBER_OF_SETS drops from 3 to 2 because the comment line is not a set.
    QTest::newRow("columns in another order, CR LF line ends and comments")
        << cgats({"95.00 1.50 -6.00 0 0 0 0 # paper", "# a line of its own", "56.12 -34.90 -52.52 100 0 0 0"},
                 "LAB_L LAB_A LAB_B CMYK_C CMYK_M CMYK_Y CMYK_K")
               .replace("\n", "\r\n")
               .replace("NUMBER_OF_SETS 3", "NUMBER_OF_SETS 2")
        << patches({{ColourPatch::Paper, paper}, {ColourPatch::Cyan, cyan}});
    // The mean of the three paper rows is L (95+93+94)/3 = 94, a (1.5+2.5+2)/3 = 2 and b
    // (−6−4−5)/3 = −5.
    QTest::newRow("repeated patches give their mean")
        << cgats({"1 0 0 0 0 95 1.5 -6", "2 0 0 0 0 93 2.5 -4", "3 0 0 0 0 94 2 -5"})
        << patches({{ColourPatch::Paper, Lab{94, 2, -5}}});
    // A 50 % cyan is a tint, and the 100/100/100/0 and 100/100/0/100 rows use three inks. Only the
    // 0/0/0/100 row becomes a patch: Black.
    QTest::newRow("tints and four-colour patches are passed over")
        << cgats({"1 50 0 0 0 70 -20 -30", "2 100 100 100 0 20 0 0", "3 0 0 0 100 16 0.07 -0.33",
                  "4 100 100 0 100 10 0 0"})
        << patches({{ColourPatch::Black, Lab{16, 0.07, -0.33}}});
    // Rows with two inks at 100 are overprints and map to Red, Green and Blue; the lone yellow row
    // is Yellow. Expected values are taken from fogra51() at the listed positions.
    QTest::newRow("each overprint by its two inks")
        << cgats({"1 0 100 100 0 47.99 69.33 45.87", "2 100 0 100 0 49.45 -65.93 24.34",
                  "3 100 100 0 0 24.74 21.12 -47.45", "4 0 0 100 0 88.94 -4.04 92.37"})
        << patches({{ColourPatch::Yellow, fogra51()[3]},
                    {ColourPatch::Red, fogra51()[5]},
                    {ColourPatch::Green, fogra51()[6]},
                    {ColourPatch::Blue, fogra51()[7]}});
    // The header spellings "d50" (lower case) and "2 degree" must count as the reference
    // conditions rather than giving OtherConditions.
    QTest::newRow("D50 and 2 degrees, as instruments write them")
        << cgats({"1 0 0 0 0 95 1.5 -6"}, labColumns,
                 "ILLUMINATION_NAME \"d50\"\nOBSERVER_ANGLE \"2 degree\"\n")
        << patches({{ColourPatch::Paper, paper}});
    // 9.5E1 reads as 95 and 1.5e0 as 1.5, so the row is paper.
    QTest::newRow("values with an exponent")
        << cgats({"1 0 0 0 0 9.5E1 1.5e0 -6"}) << patches({{ColourPatch::Paper, paper}});
}

void tst_MeasurementFile::readsThePatches()
{
    QFETCH(QByteArray, file);
    QFETCH(Patches, expected);

    const MeasurementReading reading = readMeasurements(file);
    // The file text is the failure message, so a failing row shows its input. The check comes
    // first because std::get would throw on a fault.
    QVERIFY2(std::holds_alternative<Measurements>(reading), file.constData());
    const Patches &found = std::get<Measurements>(reading).patches;
    // Comparing whole tables also checks that patches absent from the file stay empty.
    QVERIFY2(found == expected, qPrintable(described(found)));
}

void tst_MeasurementFile::refusesWhatItCannotRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<MeasurementFault>("fault");

    // Every row gives NotMeasurements except the last two, where the file parses but was measured
    // under other conditions and gives OtherConditions.
    const MeasurementFault bad = MeasurementFault::NotMeasurements;
    const QByteArray paperRow = "1 0 0 0 0 95.00 1.50 -6.00";
    QTest::newRow("an empty file") << QByteArray() << bad;
    QTest::newRow("a binary file") << QByteArray::fromHex("89504e470d0a1a0a0000000d494844520000001000000010")
                                   << bad;
    QTest::newRow("a letter") << QByteArray("Szanowni Państwo,\nw załączeniu pomiary.\n") << bad;
    // The data block itself is complete; the NUL and the text that follow END_DATA must still make
    // the whole file refused.
    QTest::newRow("a file with a NUL byte after good data")
        << cgats({paperRow}) + QByteArray(1, '\0') + "x" << bad;
    QTest::newRow("no LAB_B column") << cgats({"1 0 0 0 0 95.00 1.50"},
                                              "SAMPLE_ID CMYK_C CMYK_M CMYK_Y CMYK_K LAB_L LAB_A")
                                     << bad;
    QTest::newRow("no CMYK_K column")
        << cgats({"1 0 0 0 95.00 1.50 -6.00"}, "SAMPLE_ID CMYK_C CMYK_M CMYK_Y LAB_L LAB_A LAB_B") << bad;
    QTest::newRow("a short row") << cgats({paperRow, "2 100 0 0 0 56.12 -34.90"}) << bad;
    // The two rows hold 7 and 9 values, 16 in all, which is two rows' worth. The reader must check
    // the count row by row, not over the whole data block.
    QTest::newRow("a short row made up for by a long one")
        << cgats({"1 0 0 0 0 95.00 1.50", "-6.00 2 100 0 0 0 56.12 -34.90 -52.52"}) << bad;
    // The header promises two sets, but only one row follows.
    QTest::newRow("fewer rows than NUMBER_OF_SETS")
        << cgats({paperRow}).replace("NUMBER_OF_SETS 1", "NUMBER_OF_SETS 2") << bad;
    QTest::newRow("a LAB value that is no number") << cgats({"1 0 0 0 0 abc 1.50 -6.00"}) << bad;
    // Unquoted decimal commas are accepted, but a quoted "95,00" is text, so LAB_L is not a
    // number.
    QTest::newRow("a decimal comma inside quotes is text")
        << cgats({"1 0 0 0 0 \"95,00\" 1.50 -6.00"}) << bad;
    QTest::newRow("a CMYK value that is no number")
        << cgats({paperRow, "2 x 0 0 0 56.12 -34.90 -52.52"}) << bad;
    // A file in which no row is one of the eight patches is a fault, not an empty result.
    QTest::newRow("none of the eight patches") << cgats({"1 50 0 0 0 70 -20 -30"}) << bad;
    // An .INCLUDE line in the header must make the file refused rather than followed.
    QTest::newRow("a file that asks to read another file")
        << cgats({paperRow}, labColumns, ".INCLUDE \"/etc/hostname\"\n") << bad;
    QTest::newRow("measured under D65")
        << cgats({paperRow}, labColumns, "ILLUMINATION_NAME \"D65\"\n") << MeasurementFault::OtherConditions;
    QTest::newRow("seen by the 10 degree observer")
        << cgats({paperRow}, labColumns, "OBSERVER_ANGLE \"10\"\n") << MeasurementFault::OtherConditions;
}

void tst_MeasurementFile::refusesWhatItCannotRead()
{
    QFETCH(QByteArray, file);
    QFETCH(MeasurementFault, fault);

    const MeasurementReading reading = readMeasurements(file);
    // Checking the alternative first keeps std::get from throwing when the reader wrongly returns
    // Measurements.
    QVERIFY2(std::holds_alternative<MeasurementFault>(reading), file.constData());
    QCOMPARE(std::get<MeasurementFault>(reading), fault);
}

void tst_MeasurementFile::aFileLargerThan64MegabytesIsNotRead()
{
    // A good file padded with comment lines past the limit.
    QByteArray file = cgats({"1 0 0 0 0 95.00 1.50 -6.00"});
    QVERIFY(std::holds_alternative<Measurements>(readMeasurements(file)));
    // The padding is "#", then N letters, then '\n', which is N + 2 bytes. Choosing N = limit −
    // size − 2 makes the file exactly largestMeasurementFile bytes long.
    file += "#" + QByteArray(largestMeasurementFile - file.size() - 2, 'x') + '\n';
    QCOMPARE(file.size(), largestMeasurementFile);
    // A file of exactly the limit is still read; the newline added next makes it one byte too
    // long.
    QVERIFY(std::holds_alternative<Measurements>(readMeasurements(file)));
    file += '\n';
    QCOMPARE(std::get<MeasurementFault>(readMeasurements(file)), MeasurementFault::NotMeasurements);

    // The same oversized bytes, written to disk, must be refused by readMeasurementFile too. A
    // path that does not exist gives the same NotMeasurements fault.
    QTemporaryDir dir;
    QFile big(dir.filePath(QStringLiteral("big.txt")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QCOMPARE(big.write(file), file.size());
    big.close();
    QCOMPARE(std::get<MeasurementFault>(readMeasurementFile(big.fileName())),
             MeasurementFault::NotMeasurements);
    QCOMPARE(std::get<MeasurementFault>(readMeasurementFile(dir.filePath(QStringLiteral("missing.txt")))),
             MeasurementFault::NotMeasurements);
    // The user-visible fault texts are checked word for word.
    QCOMPARE(measurementFaultText(MeasurementFault::NotMeasurements), QStringLiteral("Zły plik pomiarów"));
    QCOMPARE(measurementFaultText(MeasurementFault::OtherConditions),
             QStringLiteral("Pomiary w innych warunkach niż wzorzec (D50, 2°)"));
}

QTEST_APPLESS_MAIN(tst_MeasurementFile)
#include "tst_measurementfile.moc"
