/*
 * Unit tests for the tiskal imposition functions, written as Qt Test data-driven slots. They check
 * formatUzytku, which turns a typed final format and a folding into a piece, and liczUzytki, which
 * lays pieces on a sheet and fills the result texts, the drawing area and the warning. They also
 * check countPieces, the grid and strip counter, and blankPrefixed, the number writer. The
 * file-local Case builder and texts() helper assemble inputs and expected label sets, and
 * bleedAndGutter reuses liczUzytki's body on its own data rows.
 */
#include "formats/imposition.h"

#include <QTest>

using namespace tiskal;

// Registers these types with Qt's meta-type system so they can be QTest data columns, be read back
// with QFETCH and be printed by the toString overloads below.
Q_DECLARE_METATYPE(tiskal::Folding)
Q_DECLARE_METATYPE(tiskal::ImpositionInput)
Q_DECLARE_METATYPE(tiskal::ImpositionEnd)
Q_DECLARE_METATYPE(tiskal::ImpositionTexts)
Q_DECLARE_METATYPE(tiskal::PieceCount)
Q_DECLARE_METATYPE(tiskal::Orientation)

namespace tiskal {

// QTest finds this overload by argument-dependent lookup and uses it to print both sides of a
// failed QCOMPARE; qstrdup is used because QTest frees the returned buffer with delete[].
char *toString(const ImpositionTexts &texts)
{
    // Lists the nine labels in the same order as the texts() helper's parameters, so a failure
    // message reads left to right like an expected row.
    const QStringList all = {texts.lblpowuż, texts.lblilea,  texts.lblileb, texts.lblzosta, texts.lblzostb,
                             texts.lblile,   texts.lblodpad, texts.lbldod,  texts.lbljakuł};
    QString shown = QStringLiteral("[") + all.join(QStringLiteral(" | ")) + u']';
    // Two-line leftovers hold a \r, which would overwrite the console line; writing it as the two
    // characters \r keeps the whole set visible on one line.
    return qstrdup(shown.replace(u'\r', QStringLiteral("\\r")).toUtf8().constData());
}

// Prints the four counts of a PieceCount in field order, so a failing countPieces row shows
// exactly which count differs.
char *toString(const PieceCount &count)
{
    return qstrdup(
        QStringLiteral("n %1 m %2 c %3 r %4").arg(count.n).arg(count.m).arg(count.c).arg(count.r).toUtf8());
}

} // namespace tiskal

namespace {

// Every call in this file passes this format, so parsed and shown fractions use a decimal comma,
// as in "154,1".
const NumberFormat polish = NumberFormat::polish();
// The three texts the last label may take: one and two name the chosen orientation, same is
// expected when both orientations give the same total.
const QString one = QStringLiteral("dłuższym bokiem do dłuższego");
const QString two = QStringLiteral("dłuższym bokiem do krótszego");
const QString same = QStringLiteral("położenie obojętne");
// The expected strip label when no strip of turned pieces is added: zero columns, zero rows, zero
// pieces.
const QString noStrip = QStringLiteral("plus  0 ×  0 =  0");

// An imposition input: the sheet and the piece, no margins, "plano", no option checked.
struct Case : ImpositionInput
{
    // Sets only the four sides and "0" margins; every other input field keeps its ImpositionInput
    // default, so a row changes only what its chained calls set.
    Case(double sheetShort, double sheetLong, double pieceShort, double pieceLong)
    {
        arkuszSz = sheetShort;
        arkuszWs = sheetLong;
        uzytekSz = pieceShort;
        uzytekWs = pieceLong;
        marginShort = QStringLiteral("0");
        marginLong = QStringLiteral("0");
    }
    // The first margin is taken off the short side and the second off the long side, each once:
    // margins("0", "300") turns a 750 × 1000 sheet into a usable 750 × 700.
    Case &margins(const QString &alongShort, const QString &alongLong)
    {
        marginShort = alongShort;
        marginLong = alongLong;
        return *this;
    }
    // Sets the folding and the grain code together, the pair formatUzytku would have produced;
    // rows pass std::nullopt to model a folded entry before any grain code is known.
    Case &folded(Folding entry, std::optional<Orientation> code)
    {
        folding = entry;
        grain = code;
        return *this;
    }
    Case &withLongToLong()
    {
        longToLong = true;
        return *this;
    }
    Case &withMatched()
    {
        matched = true;
        return *this;
    }
    Case &withOneDirection()
    {
        oneDirection = true;
        return *this;
    }
    // Both values stay text, so rows can check empty, non-numeric and negative entries as well as
    // numbers.
    Case &spaced(const QString &bleedText, const QString &gutterText)
    {
        bleed = bleedText;
        gutter = gutterText;
        return *this;
    }
};

// Passes the nine texts into the braced initializer in the order given; arguments read powuż,
// ilea, ileb, zosta, zostb, ile, odpad, dod, jakuł.
ImpositionTexts texts(const QString &powuz, const QString &ilea, const QString &ileb, const QString &zosta,
                      const QString &zostb, const QString &ile, const QString &odpad, const QString &dod,
                      const QString &jakul)
{
    return {powuz, ilea, ileb, zosta, zostb, ile, odpad, dod, jakul};
}

// Sheet 700 × 1000, piece 210 × 297 in orientation one: 700/210 gives 3 columns with 70 left,
// 1000/297 gives 3 rows with 109 left, 9 pieces; waste is (700000 − 9·62370)/9 = 15407.8 mm²,
// shown as 154,1 per piece.
const ImpositionTexts workedExample =
    texts(QStringLiteral(" 700 ×  1000"), QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("70"),
          QStringLiteral("109"), QStringLiteral("9"), QStringLiteral("154,1"), noStrip, one);
// The same sheet and piece turned: 700/297 gives 2 with 106 left, 1000/210 gives 4 with 160 left,
// 8 pieces, waste (700000 − 8·62370)/8 = 25130 mm², shown as 251,3.
const ImpositionTexts workedExampleTurned =
    texts(QStringLiteral(" 700 ×  1000"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("106"),
          QStringLiteral("160"), QStringLiteral("8"), QStringLiteral("251,3"), noStrip, two);
// Sheet 290 × 520, piece 100 × 140 turned: 290/140 gives 2 with 10 left, 520/100 gives 5 with 20
// left, 10 pieces and 10,8 waste; orientation one reaches only 6 plus a strip of 2.
const ImpositionTexts freeChoice =
    texts(QStringLiteral(" 290 ×  520"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("10"),
          QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("10,8"), noStrip, two);

} // namespace

// Each *_data slot fills the rows for the slot of the same name without the suffix; the two slots
// without data are single checks.
class tst_Imposition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatUzytku_data();
    void formatUzytku();
    void formatUzytkuWithoutNumbersChangesNothing_data();
    void formatUzytkuWithoutNumbersChangesNothing();
    void aPieceWithoutDigitsHasNoValueAndClearsTheResults_data();
    void aPieceWithoutDigitsHasNoValueAndClearsTheResults();
    void liczUzytki_data();
    void liczUzytki();
    void bleedAndGutter_data();
    void bleedAndGutter();
    void countPieces_data();
    void countPieces();
    void clearingLeavesTheAreaAsStated();
    void aWholeLeftoverThatOverflowsClearsTheResults();
    void blankPrefixedWritesAPointAndASign_data();
    void blankPrefixedWritesAPointAndASign();
};

void tst_Imposition::formatUzytku_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<Folding>("folding");
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<QString>("longText");
    QTest::addColumn<double>("shortSide");
    QTest::addColumn<double>("longSide");
    // Besides the doubling, each folding is expected to give a fixed grain code, and Plano none.
    QTest::addColumn<int>("grain"); // 0: none (the last code stays)

    const QString a = QStringLiteral("210");
    const QString b = QStringLiteral("297");
    // The string columns hold the formatted sides, compared exactly; the double columns hold the
    // parsed values, compared with QCOMPARE's fuzzy double comparison.
    QTest::newRow("plano is the final format itself") << a << b << Folding::Plano << "210"
                                                      << "297" << 210.0 << 297.0 << 0;
    // Doubling 210 gives 420, which becomes the long side, so 297 moves to the short side.
    QTest::newRow("4 doubles the short side") << a << b << Folding::Four << "297"
                                              << "420" << 297.0 << 420.0 << 2;
    QTest::newRow("4 album doubles the long side") << a << b << Folding::FourAlbum << "210"
                                                   << "594" << 210.0 << 594.0 << 2;
    QTest::newRow("8 doubles both, grain code 1") << a << b << Folding::Eight << "420"
                                                  << "594" << 420.0 << 594.0 << 1;
    QTest::newRow("8 album doubles both, grain code 2") << a << b << Folding::EightAlbum << "420"
                                                        << "594" << 420.0 << 594.0 << 2;
    // 210 × 4 = 840 is the long side and 297 × 2 = 594 the short one.
    QTest::newRow("16 is four short sides by two long ones") << a << b << Folding::Sixteen << "594"
                                                             << "840" << 594.0 << 840.0 << 2;
    QTest::newRow("16 album is the same with grain code 1") << a << b << Folding::SixteenAlbum << "594"
                                                            << "840" << 594.0 << 840.0 << 1;
    QTest::newRow("32 is four long sides by four short ones") << a << b << Folding::ThirtyTwo << "840"
                                                              << "1188" << 840.0 << 1188.0 << 1;
    QTest::newRow("32 album is the same with grain code 2") << a << b << Folding::ThirtyTwoAlbum << "840"
                                                            << "1188" << 840.0 << 1188.0 << 2;
    // The two typed values are sorted, so 297 then 210 gives the same 420 × 594 as 210 then 297.
    QTest::newRow("the final format may be typed long side first") << b << a << Folding::Eight << "420"
                                                                   << "594" << 420.0 << 594.0 << 1;
    // 148,3 doubled is 296,6, which is larger than 210, so 210 becomes the short side and the
    // comma survives formatting.
    QTest::newRow("fractions keep their decimal comma") << "148,3" << a << Folding::Four << "210"
                                                        << "296,6" << 210.0 << 296.6 << 2;
    // The negative value is still smaller than 297, so it lands on the short side; formatUzytku is
    // expected to accept it rather than return nothing.
    QTest::newRow("a negative final format gives a negative short side")
        << "-210" << b << Folding::Plano << "-210"
        << "297" << -210.0 << 297.0 << 0;
}

void tst_Imposition::formatUzytku()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(Folding, folding);
    QFETCH(QString, shortText);
    QFETCH(QString, longText);
    QFETCH(double, shortSide);
    QFETCH(double, longSide);
    QFETCH(int, grain);

    const std::optional<Piece> piece = tiskal::formatUzytku(first, second, folding, polish);
    QVERIFY(piece);
    QCOMPARE(piece->shortText, shortText);
    QCOMPARE(piece->longText, longText);
    QCOMPARE(piece->shortSide, shortSide);
    QCOMPARE(piece->longSide, longSide);
    // The grain is checked for presence first so that it is dereferenced only when a code is
    // expected.
    QCOMPARE(piece->grain.has_value(), grain != 0);
    if (grain != 0)
        QCOMPARE(int(*piece->grain), grain);
}

void tst_Imposition::formatUzytkuWithoutNumbersChangesNothing_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // For each of these rows formatUzytku is expected to return std::nullopt, so a caller keeps
    // the previous piece.
    QTest::newRow("an empty first box") << ""
                                        << "297";
    QTest::newRow("an empty second box") << "210"
                                         << "";
    QTest::newRow("letters") << "21o"
                             << "297";
    // With the Polish format a point is not a decimal separator, so "210.5" is rejected rather
    // than read as 210,5.
    QTest::newRow("a decimal point instead of a comma") << "210.5"
                                                        << "297";
}

void tst_Imposition::formatUzytkuWithoutNumbersChangesNothing()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(!tiskal::formatUzytku(first, second, Folding::Eight, polish));
}

void tst_Imposition::aPieceWithoutDigitsHasNoValueAndClearsTheResults_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<Folding>("folding");
    // These values parse but lie outside the range a piece may have; a side of 1E+15 mm folded by
    // ThirtyTwo becomes 4E+15 mm.
    QTest::newRow("a side of 1E+15 mm") << "1000000000000000" << Folding::Plano;
    QTest::newRow("a side of 4E+15 mm after folding") << "1000000000000000" << Folding::ThirtyTwo;
    QTest::newRow("a side below 1E-05 mm") << "0,000001" << Folding::Plano;
}

void tst_Imposition::aPieceWithoutDigitsHasNoValueAndClearsTheResults()
{
    QFETCH(QString, first);
    QFETCH(Folding, folding);
    // The final format holds numbers, so the piece of the previous final format must not stay:
    // the labels show "-" and the imposition of a piece without value is cleared.
    const std::optional<Piece> piece = tiskal::formatUzytku(first, QStringLiteral("297"), folding, polish);
    QVERIFY(piece);
    QCOMPARE(piece->shortText, noValue);
    QCOMPARE(piece->longText, noValue);
    QCOMPARE(piece->grain, std::nullopt);
    // The unusable sides are passed on unchanged, to show that liczUzytki rejects them on its own.
    Case input(700, 1000, piece->shortSide, piece->longSide);
    const Imposition result = tiskal::liczUzytki(input, polish);
    QCOMPARE(result.end, ImpositionEnd::ClearedAll);
    QCOMPARE(result.texts, ImpositionTexts());
}

void tst_Imposition::liczUzytki_data()
{
    QTest::addColumn<ImpositionInput>("input");
    QTest::addColumn<ImpositionEnd>("end");
    QTest::addColumn<ImpositionTexts>("expected");

    const auto computed = ImpositionEnd::Computed;
    // A default ImpositionTexts is the expected set whenever no result is shown.
    const ImpositionTexts none;

    QTest::newRow("A4 pages on a B1 sheet lie long side to long side")
        << ImpositionInput(Case(700, 1000, 210, 297)) << computed << workedExample;
    QTest::newRow("one A4 page fills an A4 sheet")
        << ImpositionInput(Case(210, 297, 210, 297)) << computed
        << texts(" 210 ×  297", "1", "1", "0", "0", "1", "0,0", noStrip, one);
    // Leftovers are measured on the whole sheet, so a piece filling the usable area still leaves
    // 20 and 30; waste counts the whole sheet: (350000 − 321600)/1 = 28400 mm², shown as 284,0.
    QTest::newRow("a piece as large as the usable area leaves the margins")
        << ImpositionInput(Case(500, 700, 480, 670).margins("20", "30")) << computed
        << texts(" 480 ×  670", "1", "1", "20", "30", "1", "284,0", noStrip, one);
    // On a square sheet 3 × 2 and 2 × 3 both give 6 with no strip, so the position label is the
    // neutral one.
    QTest::newRow("equal totals without a strip lie as orientation 1, position indifferent")
        << ImpositionInput(Case(300, 300, 100, 150)) << computed
        << texts(" 300 ×  300", "3", "2", "0", "0", "6", "0,0", noStrip, same);
    // Orientation one gives 3 × 2 = 6 plus a strip of 1, orientation two gives 1 × 5 = 5 plus a
    // strip of 2; both total 7, and the turned layout is expected.
    QTest::newRow("equal totals where orientation 1 needs a strip lie as orientation 2")
        << ImpositionInput(Case(300, 500, 100, 200)) << computed
        << texts(" 300 ×  500", "1", "5", "0\r(100)", "0\r(100)", "7", "14,3", "plus  2 ×  1 =  2", same);
    // 3 columns by 2 rows of 250 leave 100 along the long side, where one turned piece of 250 ×
    // 100 fits; 7 pieces share (180000 − 7·25000) = 5000 mm², shown as 7,1.
    QTest::newRow("orientation 1 adds a strip of turned pieces")
        << ImpositionInput(Case(300, 600, 100, 250)) << computed
        << texts(" 300 ×  600", "3", "2", "0\r(50)", "0\r(100)", "7", "7,1", "plus  1 ×  1 =  1", one);
    // Without the strip only the 6 grid pieces remain, and with nothing to turn the position label
    // becomes the neutral one.
    QTest::newRow("all in one direction drops the strip")
        << ImpositionInput(Case(300, 600, 100, 250).withOneDirection()) << computed
        << texts(" 300 ×  600", "3", "2", "0", "100", "6", "50,0", noStrip, same);
    QTest::newRow("orientation 2 with a strip gives two two-line leftovers")
        << ImpositionInput(Case(250, 520, 100, 140)) << computed
        << texts(" 250 ×  520", "1", "5", "10\r(110)", "20\r(100)", "8", "22,5", "plus  3 ×  1 =  3", two);
    // 230/130 gives 1 with 100 left; 400/90 gives 4 with 40 left; three turned pieces fill the
    // 100-wide gap, leaving 10 across.
    QTest::newRow("orientation 2 puts the smaller long-side leftover first")
        << ImpositionInput(Case(230, 400, 90, 130)) << computed
        << texts(" 230 ×  400", "1", "4", "10", "10\r(40)", "7", "14,4", "plus  3 ×  1 =  3", two);
    QTest::newRow("the free orientation takes the larger total")
        << ImpositionInput(Case(290, 520, 100, 140)) << computed << freeChoice;
    // Orientation one alone gives 2 × 3 = 6 plus a strip of 2 turned pieces, 8 in all, fewer than
    // the 10 the free choice finds.
    QTest::newRow("dłuższy bok do dłuższego forces orientation 1; the smaller short-side leftover first")
        << ImpositionInput(Case(290, 520, 100, 140).withLongToLong()) << computed
        << texts(" 290 ×  520", "2", "3", "10\r(90)", "0", "8", "48,5", "plus  1 ×  2 =  2", one);
    // On the usable 750 × 700, 7 columns by 2 rows of 250 leave 200, which holds 3 turned pieces
    // across and 2 along, 20 pieces; waste counts the full 750 × 1000 sheet: (750000 − 500000)/20
    // = 12500 mm², shown as 125,0.
    QTest::newRow("a strip of 2 columns and 3 rows")
        << ImpositionInput(Case(750, 1000, 100, 250).margins("0", "300").withLongToLong()) << computed
        << texts(" 750 ×  700", "7", "2", "0\r(50)", "300", "20", "125,0", "plus  2 ×  3 =  6", one);
    QTest::newRow("krótszy bok do dłuższego forces orientation 2 on plano")
        << ImpositionInput(Case(700, 1000, 210, 297).withMatched()) << computed << workedExampleTurned;
    QTest::newRow("włókna odpowiednio with grain code 1 forces orientation 1")
        << ImpositionInput(
               Case(700, 1000, 210, 297).folded(Folding::Eight, Orientation::LongToLong).withMatched())
        << computed << workedExample;
    QTest::newRow("włókna odpowiednio with grain code 2 forces orientation 2")
        << ImpositionInput(
               Case(700, 1000, 210, 297).folded(Folding::EightAlbum, Orientation::LongToShort).withMatched())
        << computed << workedExampleTurned;
    QTest::newRow("włókna odpowiednio before any grain code forces orientation 2")
        << ImpositionInput(Case(700, 1000, 210, 297).folded(Folding::Four, std::nullopt).withMatched())
        << computed << workedExampleTurned;
    // Because the row is folded, the long-to-long option is expected to be ignored and the free
    // choice of 10 pieces to stand.
    QTest::newRow("dłuższy bok do dłuższego does not count for a folded entry")
        << ImpositionInput(
               Case(290, 520, 100, 140).folded(Folding::Four, Orientation::LongToShort).withLongToLong())
        << computed << freeChoice;
    // The usable long side is 400, shorter than the 450 piece, so only the turned layout fits:
    // 500/450 gives 1 and 400/100 gives 4.
    QTest::newRow("B2 less a 300 margin holds the long piece only in orientation 2")
        << ImpositionInput(Case(500, 700, 100, 450).margins("0", "300")) << computed
        << texts(" 500 ×  400", "1", "4", "50", "300", "4", "425,0", noStrip, two);
    QTest::newRow("the same forced to orientation 1 does not fit")
        << ImpositionInput(Case(500, 700, 100, 450).margins("0", "300").withLongToLong())
        << ImpositionEnd::DoesNotFit << none;
    QTest::newRow("a piece larger than the sheet does not fit")
        << ImpositionInput(Case(210, 297, 300, 400)) << ImpositionEnd::DoesNotFit << none;
    // 2 rows of 400 leave 200, but a turned 400 piece cannot fit across 300, so no strip forms and
    // the 200 stays as a leftover.
    QTest::newRow("columns without rows take nothing from the long-side leftover")
        << ImpositionInput(Case(300, 1000, 100, 400)) << computed
        << texts(" 300 ×  1000", "3", "2", "0", "200", "6", "100,0", noStrip, one);
    QTest::newRow("rows without columns take nothing from the short-side leftover")
        << ImpositionInput(Case(500, 700, 20, 450).margins("0", "300")) << computed
        << texts(" 500 ×  400", "1", "20", "50", "300", "20", "85,0", noStrip, two);
    // 23 × 18,3 = 420,9 exactly; the row checks that floating-point division does not drop the
    // 23rd piece.
    QTest::newRow("23 pieces of 18,3 fill a sheet of 420,9 with nothing left")
        << ImpositionInput(Case(420.9, 594, 18.3, 594)) << computed
        << texts(" 420.9 ×  594", "23", "1", "0", "0", "23", "0,0", noStrip, one);
    QTest::newRow("55 turned pieces of 10,8 fill A2 with krótszy bok do dłuższego")
        << ImpositionInput(Case(420, 594, 10.8, 420).withMatched()) << computed
        << texts(" 420 ×  594", "1", "55", "0", "0", "55", "0,0", noStrip, two);
    // 29 × 29 = 841 and 5 × 237,8 = 1189, so the sheet is fully used and the waste must print as
    // 0,0 with no minus sign.
    QTest::newRow("pieces of 29 × 237,8 cover A0 exactly: no waste, not -0,0")
        << ImpositionInput(Case(841, 1189, 29, 237.8)) << computed
        << texts(" 841 ×  1189", "29", "5", "0", "0", "145", "0,0", noStrip, one);
    // Together with the 9,5 rows below, these set the smallest usable side between 9 and 9,5 mm.
    QTest::newRow("a sheet side of 9 mm clears everything")
        << ImpositionInput(Case(9, 297, 10, 20)) << ImpositionEnd::ClearedAll << none;
    QTest::newRow("a piece side of 9 mm clears everything")
        << ImpositionInput(Case(210, 297, 9, 100)) << ImpositionEnd::ClearedAll << none;
    QTest::newRow("a sheet side of 9,5 mm is imposed")
        << ImpositionInput(Case(9.5, 297, 9.5, 10)) << computed
        << texts(" 9.5 ×  297", "1", "29", "0", "7", "29", "0,0", noStrip, one);
    // 22 × 9,5 = 209 leaves 1 mm; waste (62370 − 22·2821,5)/22 = 13,5 mm² rounds to 0,1.
    QTest::newRow("a piece side of 9,5 mm is imposed")
        << ImpositionInput(Case(210, 297, 9.5, 297)) << computed
        << texts(" 210 ×  297", "22", "1", "1", "0", "22", "0,1", noStrip, one);
    QTest::newRow("an unset sheet clears everything")
        << ImpositionInput(Case(0, 0, 210, 297)) << ImpositionEnd::ClearedAll << none;
    // Empty margins must give exactly the worked example, so they are read as 0.
    QTest::newRow("empty margins count as 0")
        << ImpositionInput(Case(700, 1000, 210, 297).margins("", "")) << computed << workedExample;
    // Leftovers still count from the sheet edge, so 1000 − 891 = 109 is unchanged while the usable
    // side drops to 997.5, written with a point.
    QTest::newRow("a fractional margin shows the usable side with a point")
        << ImpositionInput(Case(700, 1000, 210, 297).margins("0", "2,5")) << computed
        << texts(" 700 ×  997.5", "3", "3", "70", "109", "9", "154,1", noStrip, one);
    QTest::newRow("a margin of -1 clears everything")
        << ImpositionInput(Case(700, 1000, 210, 297).margins("-1", "0")) << ImpositionEnd::ClearedAll << none;
    QTest::newRow("a margin as large as the short side clears everything")
        << ImpositionInput(Case(700, 1000, 210, 297).margins("700", "0")) << ImpositionEnd::ClearedAll
        << none;
    QTest::newRow("a margin as large as the long side clears everything")
        << ImpositionInput(Case(700, 1000, 210, 297).margins("0", "1000")) << ImpositionEnd::ClearedAll
        << none;
    // An unparsable margin gives ClearedResults, while a parsed but out-of-range one gives
    // ClearedAll.
    QTest::newRow("a margin that is no number clears the results only")
        << ImpositionInput(Case(700, 1000, 210, 297).margins("1a", "0")) << ImpositionEnd::ClearedResults
        << none;
}

void tst_Imposition::liczUzytki()
{
    QFETCH(ImpositionInput, input);
    QFETCH(ImpositionEnd, end);
    QFETCH(ImpositionTexts, expected);

    const Imposition result = tiskal::liczUzytki(input, polish);
    QCOMPARE(result.end, end);
    QCOMPARE(result.texts, expected);
    // Pieces are drawn exactly when they are counted.
    QCOMPARE(result.layout.isEmpty(), end != ImpositionEnd::Computed);
}

void tst_Imposition::bleedAndGutter_data()
{
    QTest::addColumn<ImpositionInput>("input");
    QTest::addColumn<ImpositionEnd>("end");
    QTest::addColumn<ImpositionTexts>("expected");

    // Each piece takes its bleed b on every edge and neighbours stand a gutter g apart: n pieces
    // in a row need n·(P + 2b) + (n − 1)·g. The leftovers are the real free paper, the waste
    // counts with the net piece.
    const auto computed = ImpositionEnd::Computed;
    const ImpositionTexts none;
    // Zero and empty values must reproduce the worked example exactly, so neither adds to the
    // piece or the spacing.
    QTest::newRow("both 0 change nothing")
        << ImpositionInput(Case(700, 1000, 210, 297).spaced("0", "0")) << computed << workedExample;
    QTest::newRow("both empty change nothing")
        << ImpositionInput(Case(700, 1000, 210, 297).spaced("", "")) << computed << workedExample;
    // The piece grows to 152 × 214; orientation one gives 1 plus a strip of 1 and orientation two
    // gives 1 × 2, so the totals tie and the turned layout is taken; waste counts the net piece:
    // (124740 − 2·31080)/2 = 31290 mm², shown as 312,9.
    QTest::newRow("A5 on A3 with 2 mm bleed: 2 instead of 4, turned, as orientation 1 needs a strip")
        << ImpositionInput(Case(297, 420, 148, 210).spaced("2", "0")) << computed
        << texts(" 297 ×  420", "1", "2", "83", "116", "2", "312,9", noStrip, same);
    // Two widths need 2·100 + 10 = 210 and two lengths 2·140 + 10 = 290, so four still fit with
    // 297 − 290 = 7 left.
    QTest::newRow("a 10 mm gutter still takes four 100 × 140 on A4, 7 mm left along")
        << ImpositionInput(Case(210, 297, 100, 140).spaced("0", "10")) << computed
        << texts(" 210 ×  297", "2", "2", "0", "7", "4", "15,9", noStrip, one);
    // Two widths would need 211 > 210, so orientation one gives 1 × 2; turned, two rows need 2·100
    // + 11 = 211 ≤ 297, also 2 pieces, so the label is neutral.
    QTest::newRow("an 11 mm gutter leaves two in either orientation")
        << ImpositionInput(Case(210, 297, 100, 140).spaced("", "11")) << computed
        << texts(" 210 ×  297", "1", "2", "110", "6", "2", "171,9", noStrip, same);
    // 3 columns fill 3·100 + 2·10 = 320 exactly; rows take 2·250 + 10 = 510, leaving 130, and
    // after the gutter and one turned row of 100 there are 20 left.
    QTest::newRow("orientation 1 with a strip parted from the grid by the gutter")
        << ImpositionInput(Case(320, 640, 100, 250).spaced("0", "10")) << computed
        << texts(" 320 ×  640", "3", "2", "0\r(70)", "20\r(130)", "7", "42,6", "plus  1 ×  1 =  1", one);
    // The piece grows to 105 × 145, so 260 holds 1 across with 115 left; after the three turned
    // pieces 10 remain; waste uses the net 100 × 140: (140400 − 8·14000)/8 = 3550 mm², shown as
    // 35,5.
    QTest::newRow("orientation 2 with a strip and a bleed of 2,5 mm")
        << ImpositionInput(Case(260, 540, 100, 140).spaced("2,5", "")) << computed
        << texts(" 260 ×  540", "1", "5", "10\r(115)", "15\r(105)", "8", "35,5", "plus  3 ×  1 =  3", two);
    // The 7 mm margin shrinks the usable long side to 290, which the 2·140 + 10 grid fills, so the
    // leftover is the margin itself.
    QTest::newRow("margins stay on the real sheet; bleed and gutter come on top")
        << ImpositionInput(Case(210, 297, 100, 140).margins("0", "7").spaced("0", "10")) << computed
        << texts(" 210 ×  290", "2", "2", "0", "7", "4", "15,9", noStrip, one);
    // With bleed the piece becomes 212 × 299, larger than the 210 × 297 sheet.
    QTest::newRow("an A4 piece with 1 mm bleed does not fit on A4")
        << ImpositionInput(Case(210, 297, 210, 297).spaced("1", "")) << ImpositionEnd::DoesNotFit << none;
    QTest::newRow("a gutter far larger than the sheet does not make a larger piece fit")
        << ImpositionInput(Case(210, 297, 300, 400).spaced("", "1000000000000000000000000000000"))
        << ImpositionEnd::DoesNotFit << none;
    // Only one piece fits each way, so no gutter is counted, and the full-sheet piece leaves
    // nothing.
    QTest::newRow("a gutter does not count around a single piece")
        << ImpositionInput(Case(210, 297, 210, 297).spaced("", "50")) << computed
        << texts(" 210 ×  297", "1", "1", "0", "0", "1", "0,0", noStrip, one);
    QTest::newRow("a bleed that is no number clears the results")
        << ImpositionInput(Case(700, 1000, 210, 297).spaced("2a", "")) << ImpositionEnd::ClearedResults
        << none;
    QTest::newRow("a negative bleed clears the results")
        << ImpositionInput(Case(700, 1000, 210, 297).spaced("-1", "")) << ImpositionEnd::ClearedResults
        << none;
    // A lone comma does not parse as a number under the Polish format.
    QTest::newRow("a gutter that is no number clears the results")
        << ImpositionInput(Case(700, 1000, 210, 297).spaced("", ",")) << ImpositionEnd::ClearedResults
        << none;
    QTest::newRow("a negative gutter clears the results")
        << ImpositionInput(Case(700, 1000, 210, 297).spaced("", "-0,5")) << ImpositionEnd::ClearedResults
        << none;
}

// QFETCH reads the current test's data, so the liczUzytki body runs against the rows of
// bleedAndGutter_data, whose columns match by name and type.
void tst_Imposition::bleedAndGutter()
{
    liczUzytki();
}

void tst_Imposition::countPieces_data()
{
    // In the PieceCount expectations, n and m count the main grid across the short side and along
    // the long side, and c and r count the strip of turned pieces.
    QTest::addColumn<Orientation>("orientation");
    QTest::addColumn<double>("usableShort");
    QTest::addColumn<double>("usableLong");
    QTest::addColumn<double>("pieceShort");
    QTest::addColumn<double>("pieceLong");
    QTest::addColumn<bool>("oneDirection");
    QTest::addColumn<PieceCount>("expected");

    const auto o1 = Orientation::LongToLong;
    const auto o2 = Orientation::LongToShort;
    // 300/100 gives 3 and 600/250 gives 2, leaving 100 along the long side; one turned piece, 250
    // across and 100 along, fits there.
    QTest::newRow("orientation 1 turns pieces in the leftover along the long side")
        << o1 << 300.0 << 600.0 << 100.0 << 250.0 << false << PieceCount{3, 2, 1, 1};
    // 250/140 gives 1 and 520/100 gives 5; the 110 left across takes 1 turned row, and 520/140
    // gives 3 turned pieces along it.
    QTest::newRow("orientation 2 turns pieces in the leftover across the short side")
        << o2 << 250.0 << 520.0 << 100.0 << 140.0 << false << PieceCount{1, 5, 3, 1};
    QTest::newRow("all in one direction turns none")
        << o1 << 300.0 << 600.0 << 100.0 << 250.0 << true << PieceCount{3, 2, 0, 0};
    QTest::newRow("orientation 1: columns without rows are no strip")
        << o1 << 300.0 << 1000.0 << 100.0 << 400.0 << false << PieceCount{3, 2, 0, 0};
    // A 450 piece is longer than the 400 usable side, so the grid has no rows and the columns
    // alone form no strip.
    QTest::newRow("orientation 1: columns beside an empty main grid are no strip")
        << o1 << 500.0 << 400.0 << 100.0 << 450.0 << false << PieceCount{5, 0, 0, 0};
    QTest::newRow("orientation 2: rows without columns are no strip")
        << o2 << 500.0 << 400.0 << 20.0 << 450.0 << false << PieceCount{1, 20, 0, 0};
    QTest::newRow("a quotient a hair below a whole number counts as that number")
        << o1 << 420.9 << 594.0 << 18.3 << 594.0 << false << PieceCount{23, 1, 0, 0};
    // 32,4/10,8 = 3 and 420/420 = 1 both hold exactly, so the strip must count 1 × 3 rather than
    // lose a piece to rounding.
    QTest::newRow("the strip counts fitting exactly are whole too")
        << o2 << 420.0 + 10.8 * 3 << 594.0 << 10.8 << 420.0 << false << PieceCount{1, 55, 1, 3};
    // 420,8/18,3 is about 22,99, well away from 23, so it stays 22.
    QTest::newRow("a quotient clearly below a whole number is not rounded up")
        << o1 << 420.8 << 594.0 << 18.3 << 594.0 << false << PieceCount{22, 1, 0, 0};
    // 9999/10 gives 999 each way, 998001 pieces, returned as counts alone.
    QTest::newRow("a million pieces are counted, not listed")
        << o1 << 9999.0 << 9999.0 << 10.0 << 10.0 << false << PieceCount{999, 999, 0, 0};
}

void tst_Imposition::countPieces()
{
    QFETCH(Orientation, orientation);
    QFETCH(double, usableShort);
    QFETCH(double, usableLong);
    QFETCH(double, pieceShort);
    QFETCH(double, pieceLong);
    QFETCH(bool, oneDirection);
    QFETCH(PieceCount, expected);
    QCOMPARE(tiskal::countPieces(orientation, usableShort, usableLong, pieceShort, pieceLong, oneDirection),
             expected);
}

void tst_Imposition::clearingLeavesTheAreaAsStated()
{
    // Invalid sizes reset the area and hide the strips and the warning.
    const Imposition all = tiskal::liczUzytki(Case(700, 1000, 210, 297).margins("-1", "5"), polish);
    // A negative margin clears everything, so the area is expected back at its defaults with both
    // strips hidden and the warning off.
    QCOMPARE(all.area, DrawingArea());
    QVERIFY(!all.area->shortStrip.visible && !all.area->longStrip.visible);
    QCOMPARE(all.warning, false);

    // A margin that is no number leaves the area, the strips and the warning alone.
    const Imposition results = tiskal::liczUzytki(Case(700, 1000, 210, 297).margins("x", "5"), polish);
    QCOMPARE(results.area, std::nullopt);
    QCOMPARE(results.warning, std::nullopt);

    // A piece that does not fit: the area is sized for the sheet, empty, with the warning.
    const Imposition misfit = tiskal::liczUzytki(Case(210, 297, 300, 400), polish);
    QVERIFY(misfit.area);
    // The area size is expected to follow the sheet alone, since the misfit and the computed row
    // share one sheet and one size.
    QCOMPARE(misfit.area->size, QSizeF(2829, 2000));
    QCOMPARE(misfit.warning, true);
    QVERIFY(misfit.layout.isEmpty());

    const Imposition computed = tiskal::liczUzytki(Case(210, 297, 210, 297), polish);
    QCOMPARE(computed.warning, false);
    QCOMPARE(computed.area->size, QSizeF(2829, 2000));
}

void tst_Imposition::aWholeLeftoverThatOverflowsClearsTheResults()
{
    // The short-side leftover includes a 40000 mm margin: too large for a whole number.
    const Imposition result = tiskal::liczUzytki(Case(50000, 50000, 100, 300).margins("40000", "0"), polish);
    // The failure gives ClearedResults with no texts and no layout, unlike the ClearedAll end of a
    // negative margin.
    QCOMPARE(result.end, ImpositionEnd::ClearedResults);
    QCOMPARE(result.texts, ImpositionTexts());
    QVERIFY(result.layout.isEmpty());
    // The steps before the failure stand: the area is sized and the warning hidden.
    QVERIFY(result.area);
    QCOMPARE(result.warning, false);
}

void tst_Imposition::blankPrefixedWritesAPointAndASign_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // Whole values are written without a fractional part, as in " 210" and " 0".
    QTest::newRow("a whole number after a blank") << 210.0 << " 210";
    QTest::newRow("a fraction with a point") << 207.5 << " 207.5";
    QTest::newRow("zero after a blank") << 0.0 << " 0";
    // The sign takes the place of the leading blank, so every result keeps one character before
    // the digits.
    QTest::newRow("a negative number with its sign instead of the blank") << -3.0 << "-3";
}

void tst_Imposition::blankPrefixedWritesAPointAndASign()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(blankPrefixed(value), expected);
}

TISKAL_TEST_CLASS_APPLESS(tst_Imposition)
#include "tst_imposition.moc"
