#pragma once
// What the benchmarks share: a command line that runs offscreen unless a platform is asked
// for, so nothing is shown, and the median time of a run.

#include <QByteArray>
#include <QElapsedTimer>

#include <algorithm>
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

/// The median over `rounds` rounds of the time of one run, in nanoseconds, after `warmups`
/// runs that are not timed. A round times `runsPerRound` runs together.
inline double medianNanoseconds(const std::function<void()> &run, int warmups, int rounds,
                                int runsPerRound = 1)
{
    for (int i = 0; i < warmups; ++i)
        run();
    QElapsedTimer clock;
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        clock.start();
        for (int i = 0; i < runsPerRound; ++i)
            run();
        times.push_back(double(clock.nsecsElapsed()) / runsPerRound);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}
