#pragma once

namespace Quarrow::Nodes::SceneMask {

/// Opens the mask window, without a transition or parameter; false when there is no window service to open it.
bool Open();
/// Closes it with its transition.
void Close();

} // namespace Quarrow::Nodes::SceneMask
