// How opening the windows that show the machine and ink lists grows with the size of
// "ustawts2.cfg". Each case writes a lists file and opens, from nothing, the tone values
// window (its creation reads the settings files, creates the measures and paper windows too,
// and fills the two lists) and the settings window (read into its fields), each shown and
// painted once. The figures printed are ratios
// to an empty lists file; the times beside them depend on the machine and only explain them.
// These are reopenings in a warm process; the first opening after the program starts, in a
// fresh process, is measured by bench_startup.

#include "app/calculators.h"
#include "bench.h"
#include "lists.h"
#include "shell/filewriter.h"
#include "shell/settings.h"
#include "shell/settingswindow.h"
#include "shell/workspace.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

using namespace tiskal;

namespace {

// The median over three rounds of the time of one run, in milliseconds.
double millisecondsPerRun(const std::function<void()> &run)
{
    return medianNanoseconds(run, 1, 3) / 1e6;
}

void settle()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

struct Run
{
    double tone = 0;     // milliseconds
    double settings = 0; // milliseconds
    int machines = 0;    // entries in the tone values window's machine list
};

Run openWindows(const ListsCase &lists, const QString &folder)
{
    if (const auto failure = writeFile(folder + listsFileName, encodeLists(lists.lists)))
        qFatal("cannot write the lists file: %s", qPrintable(*failure));
    Workspace workspace(folder, QLocale(QLocale::Polish, QLocale::Poland));
    registerCalculators(workspace);
    Run result;
    result.tone = millisecondsPerRun([&] {
        workspace.closeAll();
        settle();
        workspace.open(Calculator::Tone);
        (void)workspace.window(Calculator::Tone)->grab();
    });
    result.machines =
        workspace.window(Calculator::Tone)->findChild<QComboBox *>(QStringLiteral("cbomaszyna"))->count();
    result.settings = millisecondsPerRun([&] {
        frmcfg::Creation creation = frmcfg::create(workspace);
        if (!creation.window)
            qFatal("cannot create the settings window: %s", qPrintable(creation.failure->description));
        creation.window->show();
        (void)creation.window->grab();
    });
    workspace.closeAll();
    settle();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<char *> arguments = offscreenArguments(argc, argv);
    int count = int(arguments.size());
    QApplication application(count, arguments.data());
    // The offscreen platform says at every showing what it cannot do; that is no news here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });

    const std::vector<ListsCase> cases = listsCases();

    // "bench_settings 3" runs the empty case and case 3 only, for a profiler.
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < cases.size(); ++i)
        if (i == 0 || count < 2 || QString::fromLocal8Bit(arguments.at(1)) == QString::number(i))
            chosen.push_back(i);

    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    std::vector<Run> runs;
    for (const std::size_t i : chosen)
        runs.push_back(openWindows(cases.at(i), folder));

    std::printf("Opening the windows that show the lists, by size of %s\n\n", qPrintable(listsFileName));
    std::printf("%-24s %10s %14s %14s %10s %10s\n", "case", "machines", "tone values", "settings", "ratio",
                "ratio");
    for (std::size_t i = 0; i < chosen.size(); ++i)
        std::printf("%-24s %10d %11.1f ms %11.1f ms %10.1f %10.1f\n", cases.at(chosen.at(i)).name,
                    runs.at(i).machines, runs.at(i).tone, runs.at(i).settings,
                    runs.at(i).tone / runs.front().tone, runs.at(i).settings / runs.front().settings);
    std::printf("\nThe ratios are to the empty lists file. A 10 MB file should open either window in\n"
                "under 0,5 s; the times above say how far that is on this machine.\n");
    return 0;
}
