#include "app/settingsplace.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace tiskal {

namespace {

const QString configSubfolder = QStringLiteral("/Tiskal");

// A folder that does not exist (an install folder on a build machine) is compared as given.
QString canonical(const QString &folder)
{
    const QString path = QFileInfo(folder).canonicalFilePath();
    return path.isEmpty() ? folder : path;
}

} // namespace

QString installBinFolder()
{
    return QStringLiteral(TISKAL_INSTALL_BINDIR);
}

SettingsLocation settingsLocationFor(const QString &programFolder, const QString &installBinFolder,
                                     const std::optional<QString> &settingsDir)
{
    SettingsLocationInputs inputs;
    inputs.programFolder = canonical(programFolder);
    inputs.installBinFolder = canonical(installBinFolder);
    inputs.settingsDir = settingsDir;
    inputs.userConfigFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + configSubfolder;
    // The first of the standard locations is the user's own folder.
    const QStringList configFolders =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (qsizetype i = 1; i < configFolders.size(); ++i)
        inputs.systemConfigFolders.append(configFolders.at(i) + configSubfolder);
    return decideSettingsLocation(inputs);
}

} // namespace tiskal
