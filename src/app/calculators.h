#pragma once
// Plugs every calculator window, the about window and the help (F1) into a workspace.

namespace tiskal {

class Workspace;

void registerCalculators(Workspace &workspace);

} // namespace tiskal
