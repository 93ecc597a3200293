/*
 * Decides the folder the settings files are written to and the folders they may be read from, then
 * picks per file the folder a read should use. decideSettingsLocation puts a command-line folder
 * first, then a portable location when the program folder differs from the install bin folder, and
 * otherwise the user configuration folder with the distinct system folders as presets. readFolder
 * tries the location's folder and then its presets in order, using the given exists test.
 */
#include "shell/settingslocation.h"

#include "shell/settings.h"

#include <QDir>
#include <QFileInfo>

namespace tiskal {

namespace {

QString asFolder(const QString &path)
{
    return withTrailingSeparator(QDir::cleanPath(path));
}

bool sameFolder(const QString &a, const QString &b)
{
    // An empty path never matches, so an empty install bin folder makes every run portable.
    return !a.isEmpty() && !b.isEmpty() && QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

SettingsLocation SettingsLocation::portable(const QString &folder)
{
    return {SettingsPlace::ProgramFolder, asFolder(folder), {}};
}

SettingsLocation decideSettingsLocation(const SettingsLocationInputs &inputs)
{
    if (inputs.settingsDir)
        return {SettingsPlace::CommandLine, asFolder(*inputs.settingsDir), {}};
    if (!sameFolder(inputs.programFolder, inputs.installBinFolder))
        return SettingsLocation::portable(inputs.programFolder);
    SettingsLocation location{SettingsPlace::UserConfig, asFolder(inputs.userConfigFolder), {}};
    for (const QString &system : inputs.systemConfigFolders) {
        const QString preset = asFolder(system);
        if (preset != location.folder && !location.presetFolders.contains(preset))
            location.presetFolders.append(preset);
    }
    return location;
}

QString readFolder(const SettingsLocation &location, const QString &fileName,
                   const std::function<bool(const QString &)> &exists)
{
    if (exists(location.folder + fileName))
        return location.folder;
    for (const QString &preset : location.presetFolders) {
        if (exists(preset + fileName))
            return preset;
    }
    return location.folder;
}

QString readFolder(const SettingsLocation &location, const QString &fileName)
{
    return readFolder(location, fileName, [](const QString &path) { return QFileInfo::exists(path); });
}

} // namespace tiskal
