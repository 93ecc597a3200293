// Takes the guide's pictures: runs every worked example of docs/przyklady.json in the real
// windows and saves each picture step's window as <folder>/<file>.png, or <file>@2x.png when
// the screen's scale is 2 (QT_SCALE_FACTOR=2). scripts/screenshots.sh runs it at both scales.

#include "app/calculators.h"
#include "guideexamples.h"
#include "shell/palettewindow.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

using namespace tiskal;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    // The first command-line argument, if given, replaces the default folder under the docs
    // images.
    const QDir folder(arguments.size() > 1 ? arguments.at(1) : QStringLiteral(TISKAL_DOCS_DIR "/images"));
    QString error;
    const QList<guide::GuideExample> examples = guide::readExamples(guide::examplesFile(), &error);
    // An empty list is treated as a failure, whether the file could not be read or held no
    // examples.
    if (examples.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    int failures = 0;
    for (const guide::GuideExample &example : examples) {
        // Each example gets a new fixture with its calculators and palette, closed down at the end
        // of the loop before the next one starts.
        test::WorkspaceFixture fixture;
        registerCalculators(fixture.workspace);
        frmtiskal palette(fixture.workspace);
        fixture.workspace.setWindowOwner(&palette);
        palette.show();
        const guide::ExampleRun run = guide::runExample(
            example, fixture.workspace, &palette, [&](const QString &file, QWidget *window) {
                // Pending events are handled first, so the window is laid out and painted before
                // it is grabbed.
                QApplication::processEvents();
                const QPixmap picture = window->grab();
                const QString name = file +
                                     (picture.devicePixelRatio() > 1 ? QStringLiteral("@2x") : QString()) +
                                     QStringLiteral(".png");
                if (!picture.save(folder.filePath(name))) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(name)));
                    ++failures;
                }
            });
        for (const QString &problem : run.problems) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(example.name), qPrintable(problem));
            ++failures;
        }
        for (const guide::ShownValue &value : run.values) {
            // Each value that differs from the guide counts as a failure, and any failure makes
            // the exit status 1.
            if (value.shown != value.expected) {
                std::fprintf(stderr, "%s: %s shows \"%s\", the guide says \"%s\"\n", qPrintable(example.name),
                             qPrintable(value.control), qPrintable(value.shown), qPrintable(value.expected));
                ++failures;
            }
        }
        fixture.workspace.closeAll();
        // The windows are closed and deletions flushed before the next example's fixture is built.
        test::flushDeletions();
    }
    return failures == 0 ? 0 : 1;
}
