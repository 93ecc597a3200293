#pragma once

namespace tiskal {

class Workspace;

/// Plugs this subsystem's windows into the workspace.
void registerAbout(Workspace &workspace);

} // namespace tiskal
