/*
 * Guards a state's life cycle: the Internal_ methods check Controllable, and the entry flag where
 * it matters, before running the overridable hooks.
 */
#include "framework/interaction/states/BaseOrlimState.h"

#include "engine/scene/SceneObject.h"
#include "framework/interaction/states/OrlimStateMachine.h"

namespace OrlimGame {

bool BaseOrlimState::Controllable() const {
    return Enabled() && Owner().ActiveSelf();
}

void BaseOrlimState::Internal_Enter(const Engine::Ref<OrlimStateMachine>& machine, StateProperty property) {
    if (!Controllable() || isEnter) {
        return;
    }
    enterProperty = property;
    stateMachine = machine;
    // Set before the hook, so code run by OnEnterHandle already sees IsEnter as true; on a first
    // entry HasEntered turns true only after the hook returns.
    isEnter = true;
    OnEnterHandle();
    hasEntered = true;
}

void BaseOrlimState::Internal_Execute() {
    if (Controllable()) {
        OnUpdateHandle();
    }
}

void BaseOrlimState::Internal_FixedExcute() {
    if (Controllable()) {
        OnFixedUpdateHandle();
    }
}

void BaseOrlimState::Internal_Exit() {
    if (Controllable() && isEnter) {
        // Cleared first, so the exit hook sees the state as left.
        isEnter = false;
        OnExitHandle();
    }
}

void BaseOrlimState::FinishState() {
    if (stateMachine) {
        stateMachine->FinishState(Engine::Ref<BaseOrlimState>(this));
    }
}

} // namespace OrlimGame
