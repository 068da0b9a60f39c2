#pragma once

#include "engine/scene/CallList.h"
#include "framework/interaction/triggers/TriggerObject.h"

namespace OrlimGame {

class OrlimStateMachine;

/// A trigger that switches a machine to a state when turned on, and runs its calls each time that state reports
/// itself finished until it is turned off.
class ChangeStateTrigger : public TriggerObject {
public:
    Engine::Ref<OrlimStateMachine> stateMachine;
    int newIndex = 0;
    bool justUnlock = false;
    /// Leave the current state first, so that the target is entered again even when it is current.
    bool forceEnter = false;
    Engine::CallList onStateFinish;
    bool isRegister = false;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void RemoveRegister();

    static void Describe(Engine::TypeBuilder<ChangeStateTrigger>& type);

private:
    void OnStateFinishHandle(int index);
};

} // namespace OrlimGame
