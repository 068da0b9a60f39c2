#pragma once

#include "engine/core/Application.h"

namespace Quarrow::Testing {

/// The scripts of the scene-objects pack: the desk that stands in for the main game's flow and prop bar, the satchel
/// that puts the picked prop back in hand, and the triggers that say what a panel did.
void RegisterSceneObjectsTypes(Engine::Application& app);

} // namespace Quarrow::Testing
