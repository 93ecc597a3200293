#pragma once

namespace tiskal {

class Workspace;

/// Plugs this subsystem's windows into the workspace.
void registerReports(Workspace &workspace);

} // namespace tiskal
