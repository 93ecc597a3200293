#pragma once
// Plugs every calculator window and the about window into a workspace.

namespace tiskal {

class Workspace;

void registerCalculators(Workspace &workspace);

} // namespace tiskal
