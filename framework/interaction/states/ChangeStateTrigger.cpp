/*
 * Links a trigger to a state machine: turning on subscribes to finished states and changes the
 * state, and turning off unsubscribes.
 */
#include "framework/interaction/states/ChangeStateTrigger.h"

#include "framework/interaction/states/OrlimStateMachine.h"

namespace OrlimGame {

void ChangeStateTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (!stateMachine) {
        return;
    }
    // Turning on twice must not subscribe twice. Subscribing comes before the change, so a state
    // that finishes during its own entry is still heard.
    if (!isRegister) {
        isRegister = true;
        stateMachine->OnStateFinished += Engine::Bind(this, &ChangeStateTrigger::OnStateFinishHandle);
    }
    // Without this, ChangeState returns early when the target is already current.
    if (forceEnter) {
        stateMachine->Exit();
    }
    stateMachine->ChangeState(newIndex, justUnlock);
}

void ChangeStateTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    RemoveRegister();
}

void ChangeStateTrigger::RemoveRegister() {
    if (!stateMachine) {
        return;
    }
    isRegister = false;
    stateMachine->OnStateFinished -= Engine::Bind(this, &ChangeStateTrigger::OnStateFinishHandle);
}

void ChangeStateTrigger::OnStateFinishHandle(int index) {
    if (index == newIndex) {
        onStateFinish.Invoke();
    }
}

} // namespace OrlimGame
