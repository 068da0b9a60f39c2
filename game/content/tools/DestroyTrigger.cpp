/*
 * Runs the base class's teardown first, then passes the whole trigger list to one call with
 * `true`.
 */
#include "game/content/tools/DestroyTrigger.h"

#include "engine/core/TypeBuilder.h"

namespace Quarrow {

void DestroyTrigger::OnDestroy() {
    Script::OnDestroy();
    OrlimGame::OrlimTool::TurnTriggers(trigger, true);
}

void DestroyTrigger::Describe(Engine::TypeBuilder<DestroyTrigger>& type) {
    type.Base<Engine::Script>().Field("trigger", &DestroyTrigger::trigger);
}

} // namespace Quarrow
