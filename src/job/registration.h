#pragma once

namespace tiskal {

class Workspace;

/// Plugs the job calculator's window into the workspace.
void registerJob(Workspace &workspace);

} // namespace tiskal
