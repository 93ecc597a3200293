#pragma once
// What the benchmarks share: a command line that runs offscreen unless a platform is asked
// for, so nothing is shown, and the median of a run's figures.

#include <QByteArray>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <vector>

/// The system's monotonic clock in nanoseconds: the same clock in every process, so that one
/// process can time another.
inline qint64 steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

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

/// The middle one of the values (the upper one of the two middle ones for an even count).
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

/// The median over `rounds` rounds of the time of one run on the clock `now` (nanoseconds), after
/// `warmups` runs that are not timed. A round times `runsPerRound` runs together.
template<class Clock>
double medianTime(const std::function<void()> &run, int warmups, int rounds, int runsPerRound, Clock now)
{
    for (int i = 0; i < warmups; ++i)
        run();
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const double started = now();
        for (int i = 0; i < runsPerRound; ++i)
            run();
        times.push_back((now() - started) / runsPerRound);
    }
    return median(times);
}

/// The median over `rounds` rounds of the time of one run, in nanoseconds, after `warmups`
/// runs that are not timed. A round times `runsPerRound` runs together.
inline double medianNanoseconds(const std::function<void()> &run, int warmups, int rounds,
                                int runsPerRound = 1)
{
    return medianTime(run, warmups, rounds, runsPerRound, [] { return double(steadyNanoseconds()); });
}

/// As medianNanoseconds(), but the processor time the program spent, so that other programs
/// running on the machine do not blur a comparison of work that does not wait for the disk.
inline double medianCpuNanoseconds(const std::function<void()> &run, int warmups, int rounds,
                                   int runsPerRound = 1)
{
    return medianTime(run, warmups, rounds, runsPerRound, [] {
        timespec time = {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e9 + double(time.tv_nsec);
    });
}
