#pragma once
// Where the two settings files live, decided once at start-up from where the program runs.
//
// A program run from its build tree or from a copied folder (a portable copy) keeps the files
// next to itself. An installed program (its folder is the configured install bin folder) keeps
// them in the user's configuration folder (~/.config/Tiskal), and, while that folder does not
// hold a file yet, reads the one an administrator may have put into a system configuration
// folder (/etc/xdg/Tiskal). A folder given on the command line overrides both. Writes always go
// to the one decided folder; only reading may fall back to a preset folder, per file, so a file
// the user has saved once is read from the user's folder from then on.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tiskal {

/// What the decision looks at. Folders are absolute; the program and install folders are
/// compared as given, so the caller passes canonical paths.
struct SettingsLocationInputs
{
    QString programFolder;              // the folder of the running executable
    QString installBinFolder;           // the bin folder the build was configured to install into
    std::optional<QString> settingsDir; // --settings-dir, when given
    QString userConfigFolder;           // the user's configuration folder for this program
    QStringList systemConfigFolders;    // the system configuration folders, most important first
};

enum class SettingsPlace { ProgramFolder, UserConfig, CommandLine };

/// The decided folders. Every folder ends with "/".
struct SettingsLocation
{
    SettingsPlace place = SettingsPlace::ProgramFolder;
    QString folder;            // where the files are written and read first
    QStringList presetFolders; // read-only folders to read a file from while `folder` lacks it

    /// A location that reads and writes `folder` only (the program folder of a portable copy).
    static SettingsLocation portable(const QString &folder);

    friend bool operator==(const SettingsLocation &, const SettingsLocation &) = default;
};

SettingsLocation decideSettingsLocation(const SettingsLocationInputs &inputs);

/// The folder (ending with "/") to read `fileName` from: `location.folder` when it holds the
/// file, otherwise the first preset folder that holds it, otherwise `location.folder` again (a
/// missing file there means the defaults).
QString readFolder(const SettingsLocation &location, const QString &fileName,
                   const std::function<bool(const QString &path)> &exists);

/// readFolder() against the file system.
QString readFolder(const SettingsLocation &location, const QString &fileName);

} // namespace tiskal
