#pragma once
// The program's command line, read before any window exists so that --help and --version work
// without a display:
//
//   tiskal [--settings-dir FOLDER]   start, keeping the settings files in FOLDER
//   tiskal --help | --version        print and end
//
// The options the toolkit itself reads (-platform, -style, ...) are let through to it.

#include <QString>
#include <QStringList>

#include <optional>

namespace tiskal {

/// Exit status of a command line that cannot be used: an unknown option, a missing value, or
/// a settings folder that cannot be made or written.
inline constexpr int commandLineFailure = 2;

struct CommandLine
{
    std::optional<int> exitCode;        // set when the program is to end at once
    QString output;                     // for standard output
    QString error;                      // for standard error
    std::optional<QString> settingsDir; // --settings-dir, absolute, ready to write into
};

/// Reads `arguments` (the program's name first). A --settings-dir folder is created when
/// missing; one that cannot be created or written ends the program with an error.
CommandLine readCommandLine(const QStringList &arguments);

/// The program's arguments as texts.
QStringList argumentsOf(int argc, char *argv[]);

/// Prints the command line's output and error texts.
void printMessages(const CommandLine &commandLine);

/// "Tiskal 1.0".
QString versionText();

} // namespace tiskal
