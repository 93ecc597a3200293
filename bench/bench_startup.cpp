// Tiskal as a user meets it: started as a fresh process. Every run starts the real program
// (the tiskal binary, its settings in a temporary folder) with a measuring probe that the
// toolkit loads into it (startupprobe.cpp), so the program is measured as it is shipped,
// with every calculator its main() plugs in.
//
// - Start-up: from starting the process to the palette shown, and the processor time and the
//   peak memory by then, against an empty Qt Widgets program (one small window) started the
//   same way.
// - The first opening of the tone values window: the probe presses the palette's tone button
//   once the palette is shown, and the time runs until the window is shown; with the default
//   lists file and with 10 MB ones.
//
// Every figure is the median of several runs, after one run that is not counted (it brings the
// program's files into the system's cache). The ratios are what the benchmark is for; the
// times and sizes beside them depend on the machine and only explain them.
//
//   bench_startup [RUNS]    RUNS runs of each case (default 7); offscreen unless
//                           QT_QPA_PLATFORM names a platform

#include "bench.h"
#include "lists.h"
#include "shell/filewriter.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

using namespace tiskal;

namespace {

const QString tiskalProgram = QStringLiteral(TISKAL_PROGRAM);
const QString emptyProgram = QStringLiteral(EMPTY_WIDGETS_PROGRAM);
const QString toneButton = QStringLiteral("Image1_0");
const QString toneWindow = QStringLiteral("frmglowne");

struct Sample
{
    double startMs = 0;    // from starting the process to the (last) window shown
    double startCpuMs = 0; // the processor time the process used by then
    double openMs = 0;     // from pressing the button to the window shown
    double openCpuMs = 0;  // the processor time the process used for that
    double peakKb = 0;     // the process's peak resident memory by then
};

// One run of `program` with the probe doing what `probe` says (see startupprobe.cpp).
Sample run(const QString &program, const QStringList &arguments, const QString &probe)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(PROBE_PLUGIN_PATH));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("tiskalprobe:") + probe);
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    // The offscreen platform says at every showing what it cannot do; that is no news here.
    process.setStandardErrorFile(QProcess::nullDevice());
    const qint64 started = steadyNanoseconds();
    process.start(program, arguments);
    if (!process.waitForFinished(300000))
        qFatal("%s did not finish", qPrintable(program));

    QHash<QByteArray, qint64> report;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("tiskalprobe "))
            continue;
        for (const QByteArray &field : line.split(' ')) {
            const qsizetype equals = field.indexOf('=');
            if (equals > 0)
                report.insert(field.left(equals), field.mid(equals + 1).toLongLong());
        }
    }
    const qint64 shown = report.value("shown");
    if (shown == 0)
        qFatal("%s gave no figures (exit code %d); is the probe in %s?", qPrintable(program),
               process.exitCode(), PROBE_PLUGIN_PATH);
    const qint64 pressed = report.value("pressed");
    const qint64 cpu = report.value("cpu");
    const auto ms = [](qint64 nanoseconds) { return double(nanoseconds) / 1e6; };
    return {ms(shown - started), ms(cpu), pressed ? ms(shown - pressed) : 0,
            pressed ? ms(cpu - report.value("pressedcpu")) : 0, double(report.value("peak"))};
}

// The medians of `runs` samples, each figure on its own, after one run that is not counted.
// The programs of one round run one after the other, so that a load on the machine falls on all.
std::vector<Sample> medians(const std::vector<std::function<Sample()>> &programs, int runs)
{
    for (const auto &program : programs)
        program();
    std::vector<std::vector<Sample>> samples(programs.size());
    for (int i = 0; i < runs; ++i) {
        for (std::size_t p = 0; p < programs.size(); ++p)
            samples[p].push_back(programs[p]());
    }
    std::vector<Sample> result;
    for (const std::vector<Sample> &of : samples) {
        const auto column = [&of](double Sample::*figure) {
            std::vector<double> values;
            for (const Sample &sample : of)
                values.push_back(sample.*figure);
            return median(values);
        };
        result.push_back({column(&Sample::startMs), column(&Sample::startCpuMs), column(&Sample::openMs),
                          column(&Sample::openCpuMs), column(&Sample::peakKb)});
    }
    return result;
}

double megabytes(double kilobytes)
{
    return kilobytes / 1024;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int runs = arguments.size() > 1 ? arguments.at(1).toInt() : 7;
    if (runs < 1) {
        std::fprintf(stderr, "usage: bench_startup [RUNS]\n");
        return 2;
    }
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"));

    // Start-up: a settings folder without files, so the program starts with its defaults.
    QTemporaryDir emptyFolder;
    const QStringList settingsIn = {QStringLiteral("--settings-dir"), emptyFolder.path()};
    const std::vector<Sample> start = medians({[&] { return run(emptyProgram, {}, QString()); },
                                               [&] { return run(tiskalProgram, settingsIn, QString()); }},
                                              runs);
    std::printf("Tiskal started as a fresh process (%s), median of %d runs\n\n", qPrintable(platform), runs);
    std::printf("%-30s %12s %12s %14s\n", "program", "start-up", "processor", "peak memory");
    const char *names[] = {"an empty Qt Widgets program", "tiskal, to its palette shown"};
    for (std::size_t i = 0; i < start.size(); ++i)
        std::printf("%-30s %9.1f ms %9.1f ms %11.1f MB\n", names[i], start[i].startMs, start[i].startCpuMs,
                    megabytes(start[i].peakKb));
    std::printf("%-30s %11.2fx %11.2fx %13.2fx\n\n", "ratio", start[1].startMs / start[0].startMs,
                start[1].startCpuMs / start[0].startCpuMs, start[1].peakKb / start[0].peakKb);

    // The first opening of the tone values window with a small and with 10 MB lists files.
    const std::vector<ListsCase> cases = listsCases();
    const std::vector<std::size_t> chosen = {1, 2, 3, 4};
    const QString pressTone = QStringLiteral("press=%1;window=%2").arg(toneButton, toneWindow);
    std::vector<QTemporaryDir> folders(chosen.size());
    std::vector<std::function<Sample()>> openings;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const QString folder = folders[i].path();
        if (const auto failure =
                writeFile(folder + u'/' + listsFileName, encodeLists(cases.at(chosen[i]).lists)))
            qFatal("cannot write the lists file: %s", qPrintable(*failure));
        openings.push_back([folder, pressTone] {
            return run(tiskalProgram, {QStringLiteral("--settings-dir"), folder}, pressTone);
        });
    }
    const std::vector<Sample> open = medians(openings, runs);
    std::printf("The first opening of the tone values window after start, by size of %s\n\n",
                qPrintable(listsFileName));
    std::printf("%-24s %12s %6s %12s %6s %14s %6s\n", "case", "opening", "ratio", "processor", "ratio",
                "peak memory", "ratio");
    for (std::size_t i = 0; i < chosen.size(); ++i)
        std::printf("%-24s %9.1f ms %6.1f %9.1f ms %6.1f %11.1f MB %6.2f\n", cases.at(chosen[i]).name,
                    open[i].openMs, open[i].openMs / open[0].openMs, open[i].openCpuMs,
                    open[i].openCpuMs / open[0].openCpuMs, megabytes(open[i].peakKb),
                    open[i].peakKb / open[0].peakKb);
    std::printf("\nThe ratios are to the default lists file. The opening runs from the press of the\n"
                "palette's button to the window shown; the processor time is what the program used\n"
                "for it, without the time it waited for a processor; the peak memory is the whole\n"
                "program's by then.\n");
    return 0;
}
