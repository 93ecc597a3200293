// How the cost of one recomputation of the formats window grows with the number of pieces.
// Each case runs what a keystroke runs: the piece format, the imposition and the painting of
// the drawing area, once on their own (into an offscreen image) and once through the window
// (its text handling, labels and a grab of the drawing area). The figures printed are ratios
// to the one-piece case; the times beside them depend on the machine and only explain them.

#include "bench.h"
#include "formats/formatswidgets.h"
#include "formats/formatswindow.h"
#include "formats/imposition.h"
#include "formats/layoutpainter.h"
#include "shell/workspace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

using namespace tiskal;

namespace {

struct Case
{
    const char *name;
    QString sheetShort;
    QString sheetLong;
    QString finalShort;
    QString finalLong;
    QString bleed = QStringLiteral("0");
    QString gutter = QStringLiteral("0");
};

// The median over nine rounds of the time of one run, in microseconds.
double microsecondsPerRun(const std::function<void()> &run)
{
    return medianNanoseconds(run, 20, 9, 50) / 1000.0;
}

struct CoreRun
{
    double pieces = 0;
    double microseconds = 0;
};

CoreRun computeAndPaint(const Case &sheet, const NumberFormat &numbers)
{
    const double sheetShort = *parseNumber(sheet.sheetShort, numbers);
    const double sheetLong = *parseNumber(sheet.sheetLong, numbers);
    CoreRun result;
    result.microseconds = microsecondsPerRun([&] {
        const std::optional<Piece> piece =
            formatUzytku(sheet.finalShort, sheet.finalLong, Folding::Plano, numbers);
        ImpositionInput input;
        input.arkuszSz = sheetShort;
        input.arkuszWs = sheetLong;
        input.marginShort = QStringLiteral("0");
        input.marginLong = QStringLiteral("0");
        input.uzytekSz = piece->shortSide;
        input.uzytekWs = piece->longSide;
        input.bleed = sheet.bleed;
        input.gutter = sheet.gutter;
        const Imposition imposition = liczUzytki(input, numbers);
        QImage image(twipsToPixel(imposition.area->size.width()) + 1,
                     twipsToPixel(imposition.area->size.height()) + 1, QImage::Format_RGB32);
        image.fill(areaBackground);
        QPainter painter(&image);
        paintPieces(painter, imposition.layout);
        result.pieces = imposition.count.total();
    });
    return result;
}

struct WindowRun
{
    QString total; // what the window shows as "użytków:"
    double microseconds = 0;
};

WindowRun throughTheWindow(const Case &sheet, Workspace &workspace)
{
    workspace.closeAll();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *window = workspace.ensureAs<frmformaty>(Calculator::Formats);
    window->findChild<QLineEdit *>(QStringLiteral("txtwłsz"))->setText(sheet.sheetShort);
    window->findChild<QLineEdit *>(QStringLiteral("txtwłws"))->setText(sheet.sheetLong);
    window->findChild<QAbstractButton *>(QStringLiteral("lblformW"))->click();
    window->findChild<QLineEdit *>(QStringLiteral("txtformatsz"))->setText(sheet.finalShort);
    window->findChild<QLineEdit *>(QStringLiteral("txtformatws"))->setText(sheet.finalLong);
    window->findChild<QLineEdit *>(QStringLiteral("txtspad"))->setText(sheet.bleed);
    window->findChild<QLineEdit *>(QStringLiteral("txtodstep"))->setText(sheet.gutter);
    auto *margin = window->findChild<QLineEdit *>(QStringLiteral("txtmargsz"));
    auto *area = window->findChild<LayoutView *>(QStringLiteral("pic1"));
    bool empty = false;
    WindowRun result;
    // An empty margin and "0" are the same margin: every change recomputes the same layout.
    result.microseconds = microsecondsPerRun([&] {
        empty = !empty;
        margin->setText(empty ? QString() : QStringLiteral("0"));
        (void)area->grab();
    });
    result.total = window->findChild<QLabel *>(QStringLiteral("lblile"))->text();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<char *> arguments = offscreenArguments(argc, argv);
    int count = int(arguments.size());
    QApplication application(count, arguments.data());

    const std::vector<Case> cases = {
        {"A4 on A4", QStringLiteral("210"), QStringLiteral("297"), QStringLiteral("210"),
         QStringLiteral("297")},
        {"A4 pages on B1", QStringLiteral("700"), QStringLiteral("1000"), QStringLiteral("210"),
         QStringLiteral("297")},
        {"10 x 10 on 9999 x 9999", QStringLiteral("9999"), QStringLiteral("9999"), QStringLiteral("10"),
         QStringLiteral("10")},
        // With 3 mm bleed and a 4 mm gutter: gutters and trim lines are drawn too.
        {"A4 on A4, b 3, g 4", QStringLiteral("210"), QStringLiteral("297"), QStringLiteral("200"),
         QStringLiteral("290"), QStringLiteral("3"), QStringLiteral("4")},
        {"A4 on B1, b 3, g 4", QStringLiteral("700"), QStringLiteral("1000"), QStringLiteral("210"),
         QStringLiteral("297"), QStringLiteral("3"), QStringLiteral("4")},
        {"10 x 10 on 9999, b 3, g 4", QStringLiteral("9999"), QStringLiteral("9999"), QStringLiteral("10"),
         QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("4")},
    };

    QTemporaryDir folder;
    Workspace workspace(folder.path() + u'/', QLocale(QLocale::Polish, QLocale::Poland));
    workspace.registerCalculator(Calculator::Formats,
                                 [](Workspace &ws) -> QWidget * { return new frmformaty(ws); });

    std::vector<CoreRun> core;
    std::vector<WindowRun> window;
    for (const Case &sheet : cases) {
        core.push_back(computeAndPaint(sheet, workspace.numbers()));
        window.push_back(throughTheWindow(sheet, workspace));
    }

    std::printf("Formats window: one recomputation (piece format, imposition, drawing)\n\n");
    std::printf("%-24s %10s %16s %16s %10s\n", "case", "pieces", "computed+drawn", "via the window", "shown");
    for (std::size_t i = 0; i < cases.size(); ++i)
        std::printf("%-24s %10.0f %13.1f us %13.1f us %10s\n", cases.at(i).name, core.at(i).pieces,
                    core.at(i).microseconds, window.at(i).microseconds, qPrintable(window.at(i).total));
    // Each case against the one-piece case without bleed and gutter.
    std::printf("\nratio to the 1-piece case without bleed and gutter (target below 3):\n");
    std::printf("%-24s %16s %16s\n", "case", "computed+drawn", "via the window");
    for (std::size_t i = 1; i < cases.size(); ++i)
        std::printf("%-24s %16.2f %16.2f\n", cases.at(i).name,
                    core.at(i).microseconds / core.front().microseconds,
                    window.at(i).microseconds / window.front().microseconds);
    std::printf("memory of a layout: %zu bytes, whatever the number of pieces\n", sizeof(PieceLayout));
    return 0;
}
