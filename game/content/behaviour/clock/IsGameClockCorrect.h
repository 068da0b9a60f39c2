#pragma once

#include "engine/behaviour/BehaviourTask.h"
#include "framework/core/EventArgs.h"

namespace Quarrow::Nodes {

/// Succeeds while the game clock shows its time: hour, minute and second.
class IsGameClockCorrect : public Engine::ConditionTask {
public:
    OrlimGame::ClockTime clockTime;

    static void Describe(Engine::TypeBuilder<IsGameClockCorrect>& type);

protected:
    Engine::TaskStatus OnUpdate() override;
};

} // namespace Quarrow::Nodes
