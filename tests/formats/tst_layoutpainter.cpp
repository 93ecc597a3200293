#include "formats/imposition.h"
#include "formats/layoutpainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <utility>

using namespace tiskal;

Q_DECLARE_METATYPE(tiskal::ImpositionInput)

namespace {

ImpositionInput sheetAndPiece(double sheetShort, double sheetLong, double pieceShort, double pieceLong)
{
    ImpositionInput input;
    input.arkuszSz = sheetShort;
    input.arkuszWs = sheetLong;
    input.uzytekSz = pieceShort;
    input.uzytekWs = pieceLong;
    return input;
}

// An image the size the window gives the drawing area, in its background colour.
QImage emptyArea(const Imposition &imposition)
{
    const QSizeF size = imposition.area->size;
    QImage image(twipsToPixel(size.width()) + 1, twipsToPixel(size.height()) + 1, QImage::Format_RGB32);
    image.fill(areaBackground);
    return image;
}

// The plain way: every piece is one outlined, filled box from the pixel of its top-left corner
// to the pixel of its bottom-right corner.
void paintEveryBox(QPainter &painter, const BoxGrid &grid)
{
    painter.setPen(pieceOutline);
    painter.setBrush(pieceFill);
    for (qint64 i = 1; i <= grid.rows; ++i) {
        for (qint64 j = 1; j <= grid.columns; ++j) {
            const QRectF box = grid.boxAt(i, j);
            const int left = twipsToPixel(box.left());
            const int top = twipsToPixel(box.top());
            painter.drawRect(
                QRect(left, top, twipsToPixel(box.right()) - left, twipsToPixel(box.bottom()) - top));
        }
    }
}

// The same for boxes with bleed and gutter: every box on its own, then its trim line as an
// outline of its own. A box that covers a single row or column of pixels is all outline.
void paintEveryBoxWithItsTrimLine(QPainter &painter, const BoxGrid &grid)
{
    for (qint64 i = 1; i <= grid.rows; ++i) {
        for (qint64 j = 1; j <= grid.columns; ++j) {
            const QRect box = boxPixels(grid.boxAt(i, j));
            painter.setPen(pieceOutline);
            painter.setBrush(pieceFill);
            if (box.width() == 1 || box.height() == 1)
                painter.fillRect(box, pieceOutline);
            else
                painter.drawRect(QRect(box.left(), box.top(), box.width() - 1, box.height() - 1));
            if (!grid.showsTrim())
                continue;
            const QRect trim = trimPixels(grid, i, j);
            painter.setPen(trimLine);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(trim.left(), trim.top(), trim.width() - 1, trim.height() - 1));
        }
    }
}

ImpositionInput spaced(ImpositionInput input, const QString &bleed, const QString &gutter)
{
    input.bleed = bleed;
    input.gutter = gutter;
    return input;
}

int countColour(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

/// The imposition painted by paintPieces() and, box by box, by `paintOneByOne` on each grid.
std::pair<QImage, QImage> paintedFastAndOneByOne(const Imposition &imposition,
                                                 void (*paintOneByOne)(QPainter &, const BoxGrid &))
{
    QImage fast = emptyArea(imposition);
    {
        QPainter painter(&fast);
        paintPieces(painter, imposition.layout);
    }
    QImage plain = emptyArea(imposition);
    {
        QPainter painter(&plain);
        paintOneByOne(painter, imposition.layout.main);
        paintOneByOne(painter, imposition.layout.extra);
    }
    return {fast, plain};
}

} // namespace

class tst_LayoutPainter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gridsPaintLikeEveryBoxOneByOne_data();
    void gridsPaintLikeEveryBoxOneByOne();
    void gutterAndTrimPaintLikeEveryBoxOneByOne_data();
    void gutterAndTrimPaintLikeEveryBoxOneByOne();
    void onlyTheVisiblePartIsPainted();
    void onlyTheVisiblePartOfAGridWithGuttersIsPainted();
};

void tst_LayoutPainter::gridsPaintLikeEveryBoxOneByOne_data()
{
    QTest::addColumn<ImpositionInput>("input");

    QTest::newRow("one piece filling the area") << sheetAndPiece(210, 297, 210, 297);
    QTest::newRow("nine pieces on B1") << sheetAndPiece(700, 1000, 210, 297);
    QTest::newRow("orientation 1 with a strip") << sheetAndPiece(300, 600, 100, 250);
    QTest::newRow("orientation 2 with a strip") << sheetAndPiece(250, 520, 100, 140);
    QTest::newRow("orientation 2 with a strip of three columns") << sheetAndPiece(230, 400, 90, 130);
    ImpositionInput forced = sheetAndPiece(750, 1000, 100, 250);
    forced.marginLong = QStringLiteral("300");
    forced.longToLong = true;
    QTest::newRow("orientation 1 with a strip of three rows and two columns") << forced;
    ImpositionInput margins = sheetAndPiece(700, 1000, 100, 140);
    margins.marginShort = QStringLiteral("13");
    margins.marginLong = QStringLiteral("27,5");
    QTest::newRow("margins and boxes that fall between pixels") << margins;
    QTest::newRow("pieces a pixel or two wide with a strip of forty rows")
        << sheetAndPiece(1000, 1415, 12, 25);
    QTest::newRow("pieces narrower than a pixel") << sheetAndPiece(2000, 2000, 10, 10);
    QTest::newRow("about a million pieces") << sheetAndPiece(9999, 9999, 10, 10);
}

void tst_LayoutPainter::gridsPaintLikeEveryBoxOneByOne()
{
    QFETCH(ImpositionInput, input);
    const Imposition imposition = liczUzytki(input, NumberFormat::polish());
    QCOMPARE(imposition.end, ImpositionEnd::Computed);

    const auto [fast, plain] = paintedFastAndOneByOne(imposition, paintEveryBox);
    QVERIFY(countColour(plain, pieceOutline) > 0);
    QCOMPARE(fast, plain);
}

void tst_LayoutPainter::gutterAndTrimPaintLikeEveryBoxOneByOne_data()
{
    QTest::addColumn<ImpositionInput>("input");
    QTest::addColumn<bool>("trimmed");

    // Gutters show the background, trim lines lie inside the bleed.
    QTest::newRow("bleed and gutter on B1") << spaced(sheetAndPiece(700, 1000, 210, 297), "3", "4") << true;
    QTest::newRow("a gutter that also parts the strip in orientation 1")
        << spaced(sheetAndPiece(320, 640, 100, 250), "", "10") << false;
    QTest::newRow("bleed on a strip in orientation 2")
        << spaced(sheetAndPiece(260, 540, 100, 140), "2,5", "") << true;
    ImpositionInput margins = spaced(sheetAndPiece(700, 1000, 100, 140), "1,5", "2,5");
    margins.marginShort = QStringLiteral("13");
    margins.marginLong = QStringLiteral("27,5");
    QTest::newRow("bleed and gutter with margins, falling between pixels") << margins << true;
    QTest::newRow("a bleed thinner than a pixel keeps its trim line inside the outline")
        << spaced(sheetAndPiece(700, 1000, 210, 297), "0,5", "0,5") << true;
    QTest::newRow("gutters narrower than a pixel")
        << spaced(sheetAndPiece(2000, 2000, 30, 30), "", "0,5") << false;
    QTest::newRow("pieces too small for a trim line")
        << spaced(sheetAndPiece(1000, 1415, 12, 25), "1", "1") << false;
    QTest::newRow("a quarter of a million pieces with bleed and gutter")
        << spaced(sheetAndPiece(9999, 9999, 10, 10), "3", "4") << false;
}

void tst_LayoutPainter::gutterAndTrimPaintLikeEveryBoxOneByOne()
{
    QFETCH(ImpositionInput, input);
    QFETCH(bool, trimmed);
    const Imposition imposition = liczUzytki(input, NumberFormat::polish());
    QCOMPARE(imposition.end, ImpositionEnd::Computed);

    const auto [fast, plain] = paintedFastAndOneByOne(imposition, paintEveryBoxWithItsTrimLine);
    QVERIFY(countColour(plain, pieceOutline) > 0);
    QCOMPARE(countColour(plain, trimLine) > 0, trimmed);
    QCOMPARE(fast, plain);
}

void tst_LayoutPainter::onlyTheVisiblePartIsPainted()
{
    // A grid of 10^16 boxes, far larger than the image: painting it ends at all only because
    // neither the boxes nor the lines beyond the image are visited; what shows is still exact.
    BoxGrid grid{QPointF(0, 0), QSizeF(30, 45), 100000000, 100000000};
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(areaBackground);
    {
        QPainter painter(&image);
        paintPieces(painter, PieceLayout{grid, {}});
    }
    // Lines every 2 pixels across and every 3 down: 20 columns and 10 rows of lines.
    const int outline = countColour(image, pieceOutline);
    QCOMPARE(outline, 20 * 30 + 10 * 40 - 20 * 10);
    QCOMPARE(countColour(image, pieceFill), 40 * 30 - outline);
}

void tst_LayoutPainter::onlyTheVisiblePartOfAGridWithGuttersIsPainted()
{
    // 10^16 boxes of 3 × 4 pixels (edges included) with gutters of one pixel, starting far to
    // the left of and above the image: only what shows is visited, and it is exact.
    BoxGrid grid{QPointF(-18e8, -18e8), QSizeF(30, 45), 100000000, 100000000, QSizeF(30, 30)};
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(areaBackground);
    {
        QPainter painter(&image);
        paintPieces(painter, PieceLayout{grid, {}});
    }
    // Every fourth column and every fifth row is a gutter; inside the boxes, one column by two
    // rows is fill and the rest is outline.
    const int gutters = 10 * 30 + 6 * 40 - 10 * 6;
    QCOMPARE(countColour(image, areaBackground), gutters);
    QCOMPARE(countColour(image, pieceFill), 10 * 6 * 2);
    QCOMPARE(countColour(image, pieceOutline), 40 * 30 - gutters - 10 * 6 * 2);
}

TISKAL_TEST_CLASS(tst_LayoutPainter)
#include "tst_layoutpainter.moc"
