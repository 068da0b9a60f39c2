#pragma once

#include "engine/core/Application.h"

namespace Quarrow::Testing {

/// The scripts of the parlour pack: a picture hung by dragging, a clock hand turned by the finger, a rack of
/// swatches that wraps, a wall of hooks, and the notes that tell the log what happened.
void RegisterParlourTypes(Engine::Application& app);

} // namespace Quarrow::Testing
