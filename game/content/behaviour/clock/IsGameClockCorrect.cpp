/*
 * Tests the game clock against a set time for behaviour trees, and registers that condition.
 */
#include "game/content/behaviour/clock/IsGameClockCorrect.h"

#include "engine/core/TypeBuilder.h"
#include "game/content/behaviour/clock/ClockTaskTypes.h"
#include "game/core/progress/clock/Clock.h"

namespace Quarrow::Nodes {

Engine::TaskStatus IsGameClockCorrect::OnUpdate() {
    // The match is exact, so a tree that does not tick while the clock shows this time misses it.
    return Clock::CurrentTime() == clockTime ? Engine::TaskStatus::Success : Engine::TaskStatus::Failure;
}

void IsGameClockCorrect::Describe(Engine::TypeBuilder<IsGameClockCorrect>& type) {
    type.Base<Engine::ConditionTask>().Field("clockTime", &IsGameClockCorrect::clockTime);
}

void RegisterClockTaskTypes(Engine::TypeRegistry& types) {
    types.Register<IsGameClockCorrect>("Quarrow.Nodes.IsGameClockCorrect");
}

} // namespace Quarrow::Nodes
