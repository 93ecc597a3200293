#pragma once

namespace tiskal {

class Workspace;

/// Plugs the colour measurement window into the workspace.
void registerColour(Workspace &workspace);

} // namespace tiskal
