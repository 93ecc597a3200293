/*
 * Checks how the layout geometry turns sheet and piece sizes in millimetres into twip rectangles.
 * sizeDrawingArea scales a sheet into the drawing area and places its margin strips, and
 * pieceSizeInTwips rounds a piece's size. liczUzytki fills a PieceLayout whose main and extra
 * BoxGrids give each piece's box through boxAt(row, column), counted from 1. Each data-driven slot
 * pairs a _data method that adds columns and rows with a method that fetches them by the same
 * names and types, so the two must change together.
 */
#include "formats/imposition.h"
#include "formats/layoutgeometry.h"

#include <QTest>

using namespace tiskal;

namespace {

// One instance is shared by every pieceSizeInTwips and liczUzytki call, so margins given as text,
// such as "300", are read the same way in each test.
const NumberFormat polish = NumberFormat::polish();

// Compares a rectangle edge by edge within 1e-6 twips, because strip sizes such as 2000 × 29.7 /
// 210 = 282.857… are not whole numbers.
bool near(const QRectF &a, const QRectF &b)
{
    constexpr double tolerance = 1e-6;
    return std::abs(a.left() - b.left()) < tolerance && std::abs(a.top() - b.top()) < tolerance &&
           std::abs(a.width() - b.width()) < tolerance && std::abs(a.height() - b.height()) < tolerance;
}

// Fills only the four sides, short side first, into arkuszSz, arkuszWs, uzytekSz and uzytekWs.
// Every other field keeps its default, so tests that need margins or longToLong set them
// afterwards.
ImpositionInput sheetAndPiece(double sheetShort, double sheetLong, double pieceShort, double pieceLong)
{
    ImpositionInput input;
    input.arkuszSz = sheetShort;
    input.arkuszWs = sheetLong;
    input.uzytekSz = pieceShort;
    input.uzytekWs = pieceLong;
    return input;
}

} // namespace

// Registers ImpositionInput with the meta-type system, which QTest::addColumn and QFETCH need for
// a column of that type.
Q_DECLARE_METATYPE(tiskal::ImpositionInput)

class tst_LayoutGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void areaSize_data();
    void areaSize();
    void marginStrips_data();
    void marginStrips();
    void pieceSizesRoundHalvesAwayFromZero();
    void boxesOfTheWorkedExample();
    void boxesOfBothOrientations_data();
    void boxesOfBothOrientations();
    void aStripWithoutRowsOrColumnsDrawsNothing_data();
    void aStripWithoutRowsOrColumnsDrawsNothing();
};

void tst_LayoutGeometry::areaSize_data()
{
    QTest::addColumn<double>("sheetShort");
    QTest::addColumn<double>("sheetLong");
    QTest::addColumn<double>("marginShort");
    QTest::addColumn<double>("marginLong");
    QTest::addColumn<QSizeF>("expected");

    // The area is at most 2828 wide and 2000 high. A4 has 297 / 210 ≈ 1.41428 < 1.4143, so its
    // short side takes the full 2000 and its long side becomes 2000 × 297 / 210 = 2828.57, rounded
    // to 2829. B1 is 1.43 times as long, so its long side takes 2828 and its short side 2828 × 700
    // / 1000 = 1979.6, rounded to 1980.
    QTest::newRow("A4 is scaled to the full height") << 210.0 << 297.0 << 0.0 << 0.0 << QSizeF(2829, 2000);
    QTest::newRow("B1 is scaled to the full width") << 700.0 << 1000.0 << 0.0 << 0.0 << QSizeF(2828, 1980);
    QTest::newRow("A0 is scaled to the full height") << 841.0 << 1189.0 << 0.0 << 0.0 << QSizeF(2828, 2000);
    // The ratio 1.4143 itself goes to the full-width case, while 14142.9, just below it, falls
    // back to the full height.
    QTest::newRow("a sheet exactly 1.4143 times as long is scaled to the full width")
        << 10000.0 << 14143.0 << 0.0 << 0.0 << QSizeF(2828, 2000);
    QTest::newRow("a sheet just below 1.4143 is scaled to the full height")
        << 10000.0 << 14142.9 << 0.0 << 0.0 << QSizeF(2829, 2000);
    // The short-side margin takes 2000 × 21 / 210 = 200 off the height, leaving 1800, while the
    // width stays 2829.
    QTest::newRow("a margin off the short side lowers the area")
        << 210.0 << 297.0 << 21.0 << 0.0 << QSizeF(2829, 1800);
    // The margin 2000 × 29.7 / 210 = 282.86 is rounded to 283 before it is subtracted: 2829 − 283
    // = 2546.
    QTest::newRow("a margin off the long side narrows it by the rounded margin")
        << 210.0 << 297.0 << 0.0 << 29.7 << QSizeF(2546, 2000);
    // On the full-width scale both sides shrink in proportion to what is left: 2828 × 900 / 1000 =
    // 2545.2 and 1980 × 630 / 700 = 1782, so this width is not rounded.
    QTest::newRow("both margins on a sheet scaled to the full width")
        << 700.0 << 1000.0 << 70.0 << 100.0 << QSizeF(2545.2, 1782);
}

void tst_LayoutGeometry::areaSize()
{
    QFETCH(double, sheetShort);
    QFETCH(double, sheetLong);
    QFETCH(double, marginShort);
    QFETCH(double, marginLong);
    QFETCH(QSizeF, expected);
    const std::optional<DrawingArea> area = sizeDrawingArea(sheetShort, sheetLong, marginShort, marginLong);
    // Stops the row on an empty optional, so the size is read only when sizeDrawingArea returned
    // an area.
    QVERIFY(area);
    QCOMPARE(area->size, expected);
}

void tst_LayoutGeometry::marginStrips_data()
{
    QTest::addColumn<double>("sheetShort");
    QTest::addColumn<double>("sheetLong");
    QTest::addColumn<double>("marginShort");
    QTest::addColumn<double>("marginLong");
    QTest::addColumn<bool>("shortVisible");
    QTest::addColumn<QRectF>("shortStrip");
    QTest::addColumn<bool>("longVisible");
    QTest::addColumn<QRectF>("longStrip");

    // Hidden strips still have a position and a zero thickness. With the area at x 4200 and y 585,
    // the short strip starts 35 below the 2000-high area (2620) and the long one 40 right of the
    // 2829-wide area (7069).
    QTest::newRow("no margins hide both strips")
        << 210.0 << 297.0 << 0.0 << 0.0 << false << QRectF(4200, 2620, 2829, 0) << false
        << QRectF(7069, 585, 0, 2000);
    // The 200-twip strip starts at 585 + 1800 + 35 = 2420. The hidden long strip's height grows to
    // 1800 + 40 + 200 = 2040.
    QTest::newRow("a short-side margin shows the strip under the area, as wide as the area")
        << 210.0 << 297.0 << 21.0 << 0.0 << true << QRectF(4200, 2420, 2829, 200) << false
        << QRectF(7069, 585, 0, 2040);
    // The long strip is 2000 × 29.7 / 210 = 282.86 wide and starts at 4200 + 2546 + 40 = 6786. The
    // hidden short strip spans the area, the 40-twip gap and the long strip.
    QTest::newRow("a long-side margin shows the strip right of the area, as high as the area")
        << 210.0 << 297.0 << 0.0 << 29.7 << false << QRectF(4200, 2620, 2546 + 40 + 2000 * 29.7 / 210, 0)
        << true << QRectF(6786, 585, 2000 * 29.7 / 210, 2000);
    // Both strips take the short side's scale, also on a sheet scaled to the full width.
    QTest::newRow("both margins make the strips meet in an L")
        << 700.0 << 1000.0 << 70.0 << 100.0 << true << QRectF(4200, 2402, 2545.2 + 40 + 2000.0 / 7, 200)
        << true << QRectF(6785.2, 585, 2000.0 / 7, 2022);
}

void tst_LayoutGeometry::marginStrips()
{
    QFETCH(double, sheetShort);
    QFETCH(double, sheetLong);
    QFETCH(double, marginShort);
    QFETCH(double, marginLong);
    QFETCH(bool, shortVisible);
    QFETCH(QRectF, shortStrip);
    QFETCH(bool, longVisible);
    QFETCH(QRectF, longStrip);

    const std::optional<DrawingArea> area = sizeDrawingArea(sheetShort, sheetLong, marginShort, marginLong);
    QVERIFY(area);
    QCOMPARE(area->shortStrip.visible, shortVisible);
    QCOMPARE(area->longStrip.visible, longVisible);
    // QVERIFY2 prints the actual rectangle on failure, since near() only reports true or false.
    QVERIFY2(near(area->shortStrip.rect, shortStrip), qPrintable(QDebug::toString(area->shortStrip.rect)));
    QVERIFY2(near(area->longStrip.rect, longStrip), qPrintable(QDebug::toString(area->longStrip.rect)));
    // When both strips show, the short strip must end exactly where the long strip ends, which
    // closes the L.
    if (shortVisible && longVisible)
        QCOMPARE(area->shortStrip.rect.right(), area->longStrip.rect.right());
}

void tst_LayoutGeometry::pieceSizesRoundHalvesAwayFromZero()
{
    // 1 mm of 800 on a 2000-twip area is 2.5 twips.
    QCOMPARE(pieceSizeInTwips(QSizeF(2000, 2000), 800, 800, 1, 1, polish), QSizeF(3, 3));
    // A4 pieces on the full-width B1 area: 2828 × 297 / 1000 = 839.9 rounds to 840 across, and
    // 1980 × 210 / 700 = 594 down.
    QCOMPARE(pieceSizeInTwips(QSizeF(2828, 1980), 700, 1000, 210, 297, polish), QSizeF(840, 594));
}

void tst_LayoutGeometry::boxesOfTheWorkedExample()
{
    // B1 with A4 pieces: nine boxes 840 × 594 at x = 0, 840, 1680 and y = 0, 594, 1188.
    const PieceLayout layout = liczUzytki(sheetAndPiece(700, 1000, 210, 297), polish).layout;
    // 700 / 210 and 1000 / 297 both leave less than one piece over, so three rows and three
    // columns fill the sheet and the extra grid stays empty.
    QCOMPARE(layout.main.rows, 3);
    QCOMPARE(layout.main.columns, 3);
    QVERIFY(layout.extra.isEmpty());
    const std::array<double, 3> xs = {0, 840, 1680};
    const std::array<double, 3> ys = {0, 594, 1188};
    // Box (i, j) starts at (j − 1) × 840 across and (i − 1) × 594 down.
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            QCOMPARE(layout.main.boxAt(i, j), QRectF(xs.at(j - 1), ys.at(i - 1), 840, 594));
    }
}

// In the first row, 300 / 100 gives 3 rows and 600 / 250 gives 2 columns, leaving 100 along the
// long side. A turned piece fits there once, so the strip's single box starts at 2 × 1178 = 2356
// with its sides swapped to 471 × 1178.
void tst_LayoutGeometry::boxesOfBothOrientations_data()
{
    // In the second row, the piece stands with its 140 side across the 250 short side (one row),
    // and 520 / 100 gives 5 columns. The 110 left below holds one lying row of 520 / 140 = 3
    // pieces starting at y 761.
    QTest::addColumn<ImpositionInput>("input");
    QTest::addColumn<qint64>("mainRows");
    QTest::addColumn<qint64>("mainColumns");
    QTest::addColumn<QRectF>("lastMainBox");
    QTest::addColumn<qint64>("extraRows");
    QTest::addColumn<qint64>("extraColumns");
    QTest::addColumn<QRectF>("firstExtraBox");
    QTest::addColumn<QRectF>("lastExtraBox");

    // 300 × 600 is scaled to 2828 × 1414: pieces 1178 wide, 471 high.
    QTest::newRow("orientation 1: the strip stands right of the main grid, turned")
        << sheetAndPiece(300, 600, 100, 250) << qint64(3) << qint64(2) << QRectF(1178, 942, 1178, 471)
        << qint64(1) << qint64(1) << QRectF(2356, 0, 471, 1178) << QRectF(2356, 0, 471, 1178);
    // 250 × 520 is scaled to 2828 × 1360: pieces 761 wide, 544 high.
    QTest::newRow("orientation 2: the main grid stands upright, the strip below it lies")
        << sheetAndPiece(250, 520, 100, 140) << qint64(1) << qint64(5) << QRectF(2176, 0, 544, 761)
        << qint64(1) << qint64(3) << QRectF(0, 761, 761, 544) << QRectF(1522, 761, 761, 544);
    // A 300 long-side margin leaves 750 × 700: 750 / 100 gives 7 rows and 700 / 250 gives 2
    // columns. The 200 left along the long side holds turned pieces in 200 / 100 = 2 columns and
    // 750 / 250 = 3 rows.
    ImpositionInput forced = sheetAndPiece(750, 1000, 100, 250);
    forced.marginLong = QStringLiteral("300");
    // Boxes sit at whole multiples of the rounded sizes. The strip starts at 2 × 667 = 1334, and
    // its last box is one 267 further across and two 667 down.
    forced.longToLong = true;
    // Usable 750 × 700, drawn 1867 wide and 2000 high: pieces 667 wide, 267 high.
    QTest::newRow("orientation 1: a strip of three rows and two columns")
        << forced << qint64(7) << qint64(2) << QRectF(667, 1602, 667, 267) << qint64(3) << qint64(2)
        << QRectF(1334, 0, 267, 667) << QRectF(1601, 1334, 267, 667);
}

void tst_LayoutGeometry::boxesOfBothOrientations()
{
    QFETCH(ImpositionInput, input);
    QFETCH(qint64, mainRows);
    QFETCH(qint64, mainColumns);
    QFETCH(QRectF, lastMainBox);
    QFETCH(qint64, extraRows);
    QFETCH(qint64, extraColumns);
    QFETCH(QRectF, firstExtraBox);
    QFETCH(QRectF, lastExtraBox);

    const PieceLayout layout = liczUzytki(input, polish).layout;
    QCOMPARE(layout.main.rows, mainRows);
    QCOMPARE(layout.main.columns, mainColumns);
    // Every row expects the main grid to begin at the area's origin. Only the first and last boxes
    // of each grid are checked.
    QCOMPARE(layout.main.boxAt(1, 1).topLeft(), QPointF(0, 0));
    QCOMPARE(layout.main.boxAt(mainRows, mainColumns), lastMainBox);
    QCOMPARE(layout.extra.rows, extraRows);
    QCOMPARE(layout.extra.columns, extraColumns);
    QCOMPARE(layout.extra.boxAt(1, 1), firstExtraBox);
    QCOMPARE(layout.extra.boxAt(extraRows, extraColumns), lastExtraBox);
}

void tst_LayoutGeometry::aStripWithoutRowsOrColumnsDrawsNothing_data()
{
    QTest::addColumn<ImpositionInput>("input");
    QTest::addColumn<qint64>("mainRows");
    QTest::addColumn<qint64>("mainColumns");

    // Orientation 1: 200 mm are left along the long side, but a turned 400 mm piece is longer
    // than the 300 mm short side.
    QTest::newRow("orientation 1, columns without rows")
        << sheetAndPiece(300, 1000, 100, 400) << qint64(3) << qint64(2);
    // Orientation 2: 50 mm are left across the short side, but a turned 450 mm piece is longer
    // than the 400 mm usable long side.
    ImpositionInput shortened = sheetAndPiece(500, 700, 20, 450);
    // The margin leaves 400 along the long side, which 20 columns of 20 use completely.
    shortened.marginLong = QStringLiteral("300");
    QTest::newRow("orientation 2, rows without columns") << shortened << qint64(1) << qint64(20);
}

void tst_LayoutGeometry::aStripWithoutRowsOrColumnsDrawsNothing()
{
    QFETCH(ImpositionInput, input);
    QFETCH(qint64, mainRows);
    QFETCH(qint64, mainColumns);
    const PieceLayout layout = liczUzytki(input, polish).layout;
    QCOMPARE(layout.main.rows, mainRows);
    QCOMPARE(layout.main.columns, mainColumns);
    // A strip with room in one direction but not the other must report 0 for both counts.
    QCOMPARE(layout.extra.rows, 0);
    QCOMPARE(layout.extra.columns, 0);
}

TISKAL_TEST_CLASS_APPLESS(tst_LayoutGeometry)
#include "tst_layoutgeometry.moc"
