#pragma once
// What the benchmarks share: a command line that runs offscreen unless a platform is asked
// for, so nothing is shown, and the median time of a run.

#include <QByteArray>
#include <QElapsedTimer>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

inline std::vector<char *> offscreenArguments(int argc, char **argv)
{
    std::vector<char *> arguments(argv, argv + argc);
    const bool platformGiven = std::any_of(arguments.begin(), arguments.end(), [](const char *argument) {
        return qstrcmp(argument, "-platform") == 0;
    });
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    if (!platformGiven) {
        arguments.push_back(platformOption);
        arguments.push_back(offscreen);
    }
    return arguments;
}

/// The median over `rounds` rounds of `elapsed` nanoseconds of one run, after `warmups` runs that
/// are not timed. A round times `runsPerRound` runs together; `start` starts a clock and
/// `elapsed` reads it.
template<class Start, class Elapsed>
double medianOf(const std::function<void()> &run, int warmups, int rounds, int runsPerRound, Start start,
                Elapsed elapsed)
{
    for (int i = 0; i < warmups; ++i)
        run();
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        start();
        for (int i = 0; i < runsPerRound; ++i)
            run();
        times.push_back(double(elapsed()) / runsPerRound);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

/// The median over `rounds` rounds of the time of one run, in nanoseconds, after `warmups`
/// runs that are not timed. A round times `runsPerRound` runs together.
inline double medianNanoseconds(const std::function<void()> &run, int warmups, int rounds,
                                int runsPerRound = 1)
{
    QElapsedTimer clock;
    return medianOf(
        run, warmups, rounds, runsPerRound, [&clock] { clock.start(); },
        [&clock] { return clock.nsecsElapsed(); });
}

/// As medianNanoseconds(), but the processor time the program spent, so that other programs
/// running on the machine do not blur a comparison of work that does not wait for the disk.
inline double medianCpuNanoseconds(const std::function<void()> &run, int warmups, int rounds,
                                   int runsPerRound = 1)
{
    const auto now = [] {
        timespec time = {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e9 + double(time.tv_nsec);
    };
    double started = 0;
    return medianOf(
        run, warmups, rounds, runsPerRound, [&] { started = now(); }, [&] { return now() - started; });
}
