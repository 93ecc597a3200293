#pragma once
// The benchmarks' command line: offscreen unless a platform is asked for, so nothing is shown.

#include <QByteArray>

#include <algorithm>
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
