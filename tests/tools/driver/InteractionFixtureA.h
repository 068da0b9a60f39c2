#pragma once

#include "engine/core/Application.h"

namespace Quarrow::Testing {

/// The types of the workroom pack (tests/fixtures/interaction-a): the desk script that says in the log what the
/// room's buttons, slider, focus frames, state machine and tree do, a frame that lights up while it has the focus,
/// and the tree's one task, which writes on a world text.
void RegisterWorkroomTypes(Engine::Application& app);

} // namespace Quarrow::Testing
