#pragma once
// Where this run of the program keeps its settings files: the decision of
// shell/settingslocation.h taken with what this machine says.

#include "shell/settingslocation.h"

#include <optional>

namespace tiskal {

/// The bin folder this build was configured to install the program into.
QString installBinFolder();

/// The settings location for a program in `programFolder`: the folders are made canonical
/// before they are compared, and the user's and the system configuration folders are the
/// "Tiskal" folders of the XDG configuration folders ($XDG_CONFIG_HOME, $XDG_CONFIG_DIRS).
SettingsLocation settingsLocationFor(const QString &programFolder, const QString &installBinFolder,
                                     const std::optional<QString> &settingsDir);

} // namespace tiskal
