/*
 * Tests SheetAndPiece, which holds the window's sheet and piece, and the free functions
 * wybierzWlasny and czytajWlasny it builds on. Every case uses the Polish number format, so
 * decimals are typed with a comma. Most cases start from withA4OnB1: an A4 piece and then the
 * sheet B1. A choice that fails can then be seen to clear the sheet to 0 × 0 rather than leave B1.
 * The order matters: a series or custom choice only succeeds once a piece with readable labels has
 * been set. The grain, the untrimmed A series, the nearest format and the imposition input are
 * each checked against the state these calls leave.
 */
#include "formats/sheetandpiece.h"

#include <QTest>

using namespace tiskal;

// Registering these types lets QTest carry them in data columns and QFETCH read them back. Each
// std::optional instantiation is a distinct type, so the two optionals need their own entries.
Q_DECLARE_METATYPE(tiskal::SheetSeriesName)
Q_DECLARE_METATYPE(tiskal::SheetSize)
Q_DECLARE_METATYPE(std::optional<tiskal::SheetSize>)
Q_DECLARE_METATYPE(std::optional<tiskal::Orientation>)
Q_DECLARE_METATYPE(tiskal::Folding)

namespace tiskal {

// QCOMPARE finds this overload by argument-dependent lookup, which is why it sits in namespace
// tiskal; it prints a failing SheetSize. QTest frees the returned buffer, hence qstrdup.
// SheetSize{210, 297} prints as "210 × 297".
char *toString(const SheetSize &sheet)
{
    return qstrdup(QStringLiteral("%1 × %2").arg(sheet.shortSide).arg(sheet.longSide).toUtf8());
}

} // namespace tiskal

namespace {

// The one format every case parses and prints with; the data rows write decimals with a comma, as
// in "210,5".
const NumberFormat polish = NumberFormat::polish();
// The empty optional that rows expecting no sheet compare against.
const std::optional<SheetSize> noSheet;

// The piece of a final format folded as `folding`, as the window computes it.
Piece pieceOf(const QString &formatSz, const QString &formatWs, Folding folding = Folding::Plano)
{
    // The result is dereferenced without a check, so every size passed here must be one
    // formatUzytku turns into a piece.
    return *formatUzytku(formatSz, formatWs, folding, polish);
}

// A piece side of 1E+15 mm or more has no text that reads back as a number: its labels show "-".
Piece pieceWithoutDigits()
{
    return pieceOf(QStringLiteral("1000000000000000"), QStringLiteral("297"));
}

// The window's state with an A4 piece and the sheet B1.
SheetAndPiece withA4OnB1()
{
    // The piece is set before the choice because, as aChoiceTakesThePieceFromItsLabels shows,
    // chooseSeries fails without one; B1 then reads as 700 × 1000, as
    // theNearestFormatBecomesTheSheet expects.
    SheetAndPiece state(polish);
    state.setPiece(pieceOf(QStringLiteral("210"), QStringLiteral("297")));
    state.chooseSeries(SheetSeriesName::B, 1);
    return state;
}

} // namespace

// Each slot is one QTest case; a slot with a _data twin runs once per row of that table.
class tst_SheetAndPiece : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wybierzWlasny_data();
    void wybierzWlasny();
    void czytajWlasny_data();
    void czytajWlasny();
    void aChoiceTakesThePieceFromItsLabels_data();
    void aChoiceTakesThePieceFromItsLabels();
    void theCustomChoiceNormalisesAndSetsTheSheet();
    void aCustomBoxEditReadsTheSheetInEitherOrder();
    void theUntrimmedSeriesMovesOnlyASelectedASheet_data();
    void theUntrimmedSeriesMovesOnlyASelectedASheet();
    void planoKeepsTheGrainCodeOfTheLastFolding();
    void theNearestFormatBecomesTheSheet();
    void impositionInputCarriesTheSheetThePieceAndTheGrain();
};

// Each row gives the two boxes as typed, whether wybierzWlasny accepts them, the texts it writes
// back and the sheet read from those texts. Per the rows, the smaller side goes first and the long
// side becomes whole millimetres.
void tst_SheetAndPiece::wybierzWlasny_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("normalised");
    QTest::addColumn<QString>("firstAfter");
    QTest::addColumn<QString>("secondAfter");
    QTest::addColumn<std::optional<SheetSize>>("sheet");

    // "297" and "210" come back as "210" and "297": the order is fixed, not the values.
    QTest::newRow("the long side typed first is swapped") << "297"
                                                          << "210" << true << "210"
                                                          << "297" << std::optional(SheetSize{210, 297});
    // "297,4" becomes "297" while "210,5" stays, so only the long side is rounded.
    QTest::newRow("the long side is made whole, the short side keeps its fraction")
        << "210,5"
        << "297,4" << true << "210,5"
        << "297" << std::optional(SheetSize{210.5, 297});
    // The row expects both texts to be "300", so the sheet is 300 × 300 rather than 299,6 × 300.
    QTest::newRow("300 and 299,6 make a square sheet") << "300"
                                                       << "299,6" << true << "300"
                                                       << "300" << std::optional(SheetSize{300, 300});
    // Rounding applies to whichever box holds the long side: here the first box, "297,6", which
    // after the swap becomes "298".
    QTest::newRow("a long side typed first with a fraction is made whole when swapped")
        << "297,6"
        << "210" << true << "210"
        << "298" << std::optional(SheetSize{210, 298});
    // 296,5 gives 296 rather than 297, so a half does not always round up.
    QTest::newRow("halves round to the even neighbour") << "210"
                                                        << "296,5" << true << "210"
                                                        << "296" << std::optional(SheetSize{210, 296});
    // "210,50" is rewritten as "210,5", so the texts are reformatted, not just reordered.
    QTest::newRow("trailing zeros are dropped") << "210,50"
                                                << "297" << true << "210,5"
                                                << "297" << std::optional(SheetSize{210.5, 297});
    // Normalising succeeds and writes "1E-06", but reading that text back gives no number, so the
    // sheet is empty while the texts are kept.
    QTest::newRow("a short side below 1E-05 mm is rewritten but reads back as no number")
        << "0,000001"
        << "297" << true << "1E-06"
        << "297" << noSheet;
    // When normalised is false the test function stops after the has_value check, so the empty
    // texts and sheet in these rejected rows are never compared.
    QTest::newRow("an empty box") << ""
                                  << "297" << false << ""
                                  << "" << noSheet;
    QTest::newRow("letters") << "210"
                             << "abc" << false << ""
                             << "" << noSheet;
    // 32767,5 is half a millimetre past 32767, the largest signed 16-bit value, and is already
    // rejected.
    QTest::newRow("a second box beyond 16 bits") << "210"
                                                 << "32767,5" << false << ""
                                                 << "" << noSheet;
    // The limit also applies when the oversized value is in the first box and would become the
    // long side.
    QTest::newRow("a larger first box beyond 16 bits") << "40000"
                                                       << "297" << false << ""
                                                       << "" << noSheet;
}

void tst_SheetAndPiece::wybierzWlasny()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, normalised);
    QFETCH(QString, firstAfter);
    QFETCH(QString, secondAfter);
    QFETCH(std::optional<SheetSize>, sheet);

    // The outer optional says whether normalising worked. Inside it, sheet is a second optional,
    // because texts can normalise yet fail to read back.
    const std::optional<CustomSheet> custom = tiskal::wybierzWlasny(first, second, polish);
    QCOMPARE(custom.has_value(), normalised);
    if (!custom)
        return;
    QCOMPARE(custom->first, firstAfter);
    QCOMPARE(custom->second, secondAfter);
    QCOMPARE(custom->sheet.has_value(), sheet.has_value());
    if (sheet)
        QCOMPARE(*custom->sheet, *sheet);
}

// czytajWlasny only reads: the rows expect either order to give short × long, and fractions kept
// as typed, so "297,4" and "210,5" give 210.5 × 297.4.
void tst_SheetAndPiece::czytajWlasny_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<std::optional<SheetSize>>("sheet");

    QTest::newRow("the short side first") << "210"
                                          << "297" << std::optional(SheetSize{210, 297});
    QTest::newRow("the long side first") << "297"
                                         << "210" << std::optional(SheetSize{210, 297});
    QTest::newRow("fractions stay as typed") << "297,4"
                                             << "210,5" << std::optional(SheetSize{210.5, 297.4});
    QTest::newRow("an empty box") << "210"
                                  << "" << noSheet;
    QTest::newRow("a box that is no number") << "2a"
                                             << "297" << noSheet;
}

void tst_SheetAndPiece::czytajWlasny()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(std::optional<SheetSize>, sheet);

    // Unlike the window state, the free function needs no piece; it depends only on the two texts.
    const std::optional<SheetSize> read = tiskal::czytajWlasny(first, second, polish);
    QCOMPARE(read.has_value(), sheet.has_value());
    if (sheet)
        QCOMPARE(*read, *sheet);
}

void tst_SheetAndPiece::aChoiceTakesThePieceFromItsLabels_data()
{
    // "Piece" selects the starting state by a small code, decoded in the test function below.
    QTest::addColumn<int>("piece"); // 0: none yet, 1: an A4 piece, 2: a piece without digits
    QTest::addColumn<SheetSeriesName>("series");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<SheetSize>("sheet");

    QTest::newRow("A4 with a piece") << 1 << SheetSeriesName::A << 4 << true << SheetSize{210, 297};
    // B7 is given as 87 × 125 here; the table of series sizes is exercised only through these
    // rows.
    QTest::newRow("B7 with a piece") << 1 << SheetSeriesName::B << 7 << true << SheetSize{87, 125};
    QTest::newRow("before the first piece the sheet is 0 × 0")
        << 0 << SheetSeriesName::A << 4 << false << SheetSize();
    QTest::newRow("a piece without digits leaves the sheet 0 × 0")
        << 2 << SheetSeriesName::B << 1 << false << SheetSize();
}

void tst_SheetAndPiece::aChoiceTakesThePieceFromItsLabels()
{
    QFETCH(int, piece);
    QFETCH(SheetSeriesName, series);
    QFETCH(int, index);
    QFETCH(bool, chosen);
    QFETCH(SheetSize, sheet);

    // With a piece the sheet is B1 at first, so that a failed choice shows it clears the sheet.
    SheetAndPiece state = piece == 0 ? SheetAndPiece(polish) : withA4OnB1();
    // The piece whose labels show "-" replaces the A4 one, while the B1 sheet stays until the
    // choice below.
    if (piece == 2)
        state.setPiece(pieceWithoutDigits());
    // On failure the sheet is compared with a default SheetSize, so a failed choice clears B1
    // rather than keeping it.
    QCOMPARE(state.chooseSeries(series, index), chosen);
    QCOMPARE(state.sheet(), sheet);

    // The custom choice takes the piece the same way.
    const std::optional<CustomSheet> custom =
        state.chooseCustom(QStringLiteral("297"), QStringLiteral("210"));
    QCOMPARE(custom.has_value(), chosen);
    // "297", "210" is the long side first, so success gives 210 × 297; failure clears to 0 × 0,
    // just as a failed series choice does.
    QCOMPARE(state.sheet(), (chosen ? SheetSize{210, 297} : SheetSize()));
}

// Three fresh B1 states show the three outcomes of chooseCustom: normalised with a sheet,
// rejected, and normalised without a sheet. Only the first leaves a non-zero sheet.
void tst_SheetAndPiece::theCustomChoiceNormalisesAndSetsTheSheet()
{
    SheetAndPiece state = withA4OnB1();
    const std::optional<CustomSheet> custom =
        state.chooseCustom(QStringLiteral("297,6"), QStringLiteral("210"));
    QVERIFY(custom);
    // The returned texts are what the window writes back into its boxes: "297,6", "210" becomes
    // "210", "298".
    QCOMPARE(custom->first, QStringLiteral("210"));
    QCOMPARE(custom->second, QStringLiteral("298"));
    QCOMPARE(state.sheet(), (SheetSize{210, 298}));

    // Boxes that fail clear the sheet.
    state = withA4OnB1();
    // 40000 is past the 16-bit limit seen in wybierzWlasny_data, so the call returns no value.
    QVERIFY(!state.chooseCustom(QStringLiteral("210"), QStringLiteral("40000")));
    QCOMPARE(state.sheet(), SheetSize());
    // Boxes rewritten into texts that do not read back leave the sheet 0 × 0 too.
    state = withA4OnB1();
    const std::optional<CustomSheet> tiny =
        state.chooseCustom(QStringLiteral("0,000001"), QStringLiteral("297"));
    // The call still succeeds here; only the sheet inside the result is empty.
    QVERIFY(tiny);
    QVERIFY(!tiny->sheet);
    QCOMPARE(state.sheet(), SheetSize());
}

void tst_SheetAndPiece::aCustomBoxEditReadsTheSheetInEitherOrder()
{
    SheetAndPiece state = withA4OnB1();
    // readCustom does not rewrite the boxes; it accepts the long side first and sets 210 × 500.
    QVERIFY(state.readCustom(QStringLiteral("500"), QStringLiteral("210")));
    QCOMPARE(state.sheet(), (SheetSize{210, 500}));
    // A failed read both returns false and clears the previous 210 × 500.
    QVERIFY(!state.readCustom(QStringLiteral("500"), QString()));
    QCOMPARE(state.sheet(), SheetSize());
    // Without a piece to take the sheet stays 0 × 0 even with two numbers.
    state.setPiece(pieceWithoutDigits());
    QVERIFY(!state.readCustom(QStringLiteral("500"), QStringLiteral("210")));
    QCOMPARE(state.sheet(), SheetSize());
}

// Each A row passes its index both as the choice and as the selected A option. Per the rows, the
// untrimmed sizes are 215 × 305 for A4 and 860 × 1220 for A0.
void tst_SheetAndPiece::theUntrimmedSeriesMovesOnlyASelectedASheet_data()
{
    QTest::addColumn<SheetSeriesName>("series");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("aSelected");
    QTest::addColumn<SheetSize>("gross");

    QTest::newRow("A4 selected becomes the untrimmed A4")
        << SheetSeriesName::A << 4 << true << SheetSize{215, 305};
    QTest::newRow("A0 selected becomes the untrimmed A0")
        << SheetSeriesName::A << 0 << true << SheetSize{860, 1220};
    QTest::newRow("with B1 selected the sheet stays")
        << SheetSeriesName::B << 1 << false << SheetSize{700, 1000};
    QTest::newRow("with no A option selected an A sheet stays")
        << SheetSeriesName::A << 4 << false << SheetSize{210, 297};
}

void tst_SheetAndPiece::theUntrimmedSeriesMovesOnlyASelectedASheet()
{
    QFETCH(SheetSeriesName, series);
    QFETCH(int, index);
    QFETCH(bool, aSelected);
    QFETCH(SheetSize, gross);

    SheetAndPiece state = withA4OnB1();
    QVERIFY(state.chooseSeries(series, index));
    // The trimmed sheet is captured before the switch so the round trip can be checked.
    const SheetSize net = state.sheet();
    // nullopt means no A option is selected, even when the current sheet came from the A series.
    const std::optional<int> selectedA = aSelected ? std::optional(index) : std::nullopt;
    state.setGrossA(true, selectedA);
    QVERIFY(state.series().grossA());
    // The whole A table switches: formatA()[4] is 215 × 305 in every row, whatever sheet is
    // chosen.
    QCOMPARE(state.series().formatA().at(4), (SheetFormat{215, 305}));
    QCOMPARE(state.sheet(), gross);
    // Turning the untrimmed series off must restore exactly the size captured before.
    state.setGrossA(false, selectedA);
    QCOMPARE(state.sheet(), net);
}

// The grain is empty until the first piece arrives. Folding Eight gives LongToLong and a short
// label of 420 for 210 × 297. Plano restores 210 but keeps the last grain, and EightAlbum gives
// LongToShort.
void tst_SheetAndPiece::planoKeepsTheGrainCodeOfTheLastFolding()
{
    SheetAndPiece state(polish);
    QCOMPARE(state.grain(), std::optional<Orientation>());
    state.setPiece(pieceOf(QStringLiteral("210"), QStringLiteral("297"), Folding::Eight));
    QCOMPARE(state.grain(), std::optional(Orientation::LongToLong));
    QCOMPARE(state.piece().shortText, QStringLiteral("420"));
    state.setPiece(pieceOf(QStringLiteral("210"), QStringLiteral("297"), Folding::Plano));
    QCOMPARE(state.grain(), std::optional(Orientation::LongToLong));
    QCOMPARE(state.piece().shortText, QStringLiteral("210"));
    state.setPiece(pieceOf(QStringLiteral("210"), QStringLiteral("297"), Folding::EightAlbum));
    QCOMPARE(state.grain(), std::optional(Orientation::LongToShort));
}

void tst_SheetAndPiece::theNearestFormatBecomesTheSheet()
{
    SheetAndPiece state = withA4OnB1();
    NearestFormat found = state.findNearest(QStringLiteral("0"), QStringLiteral("0"));
    // With the A4 piece the search settles on 210 × 297, which replaces B1.
    QCOMPARE(found.outcome, NearestFormat::Outcome::Found);
    QCOMPARE(state.sheet(), (SheetSize{210, 297}));

    // A piece no sheet holds leaves the sheet as it was.
    state = withA4OnB1();
    // 1001 × 1100 is larger than B1's 700 × 1000; the search must not overwrite the sheet when it
    // fails.
    state.setPiece(pieceOf(QStringLiteral("1001"), QStringLiteral("1100")));
    found = state.findNearest(QString(), QString());
    QCOMPARE(found.outcome, NearestFormat::Outcome::TooLarge);
    QCOMPARE(state.sheet(), (SheetSize{700, 1000}));

    // Before the first piece there is nothing to search for.
    SheetAndPiece fresh(polish);
    // With no piece the outcome is NoNumber rather than TooLarge.
    QCOMPARE(fresh.findNearest(QString(), QString()).outcome, NearestFormat::Outcome::NoNumber);
}

void tst_SheetAndPiece::impositionInputCarriesTheSheetThePieceAndTheGrain()
{
    SheetAndPiece state(polish);
    // Per the expected values, folding Four gives labels of 148 and 211, that is 2 × 105,5.
    state.setPiece(pieceOf(QStringLiteral("148"), QStringLiteral("105,5"), Folding::Four));
    QVERIFY(state.chooseSeries(SheetSeriesName::A, 3));
    // The input carries the A3 sheet as 297 × 420, the folded piece and the grain that Four sets.
    const ImpositionInput input = state.impositionInput();
    QCOMPARE(input.arkuszSz, 297.0);
    QCOMPARE(input.arkuszWs, 420.0);
    QCOMPARE(input.uzytekSz, 148.0);
    QCOMPARE(input.uzytekWs, 211.0);
    QCOMPARE(input.grain, std::optional(Orientation::LongToShort));

    // A piece without digits is imposed as 0 × 0, which clears the results.
    state.setPiece(pieceWithoutDigits());
    QCOMPARE(state.impositionInput().uzytekSz, 0.0);
    QCOMPARE(state.impositionInput().uzytekWs, 0.0);
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp rather than in a
// header.
QTEST_MAIN(tst_SheetAndPiece)
#include "tst_sheetandpiece.moc"
