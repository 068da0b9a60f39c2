/*
 * Supplies a state that passes its life cycle on to a list of actions, and actions that loop a
 * clip or turn triggers on and off.
 */
#include "framework/interaction/states/StateActions.h"

#include "framework/interaction/skeleton/SkeletonAnimControl.h"
#include "framework/interaction/states/SkeletonLookup.h"

namespace OrlimGame {

void SimpleState::OnEnterHandle() {
    BaseOrlimState::OnEnterHandle();
    // The actions receive the machine and entry property that Internal_Enter stored before calling
    // this hook.
    DoStatesEnter(actions);
}

void SimpleState::OnUpdateHandle() {
    BaseOrlimState::OnUpdateHandle();
    DoStatesUpdate(actions);
}

void SimpleState::OnFixedUpdateHandle() {
    BaseOrlimState::OnFixedUpdateHandle();
    DoStatesFixedUpdate(actions);
}

void SimpleState::OnExitHandle() {
    BaseOrlimState::OnExitHandle();
    DoStatesExit(actions);
}

void AnimAction::OnEnterHandle() {
    BaseAction::OnEnterHandle();
    // Find fills _animation, which OnDestroy later releases.
    SkeletonAnimControl::PlayAnimation(SkeletonLookup::Find(*this, skAnim, _animation), idleAnim, true);
}

void AnimAction::OnDestroy() {
    BaseAction::OnDestroy();
    SkeletonLookup::Release(_animation);
}

void TriggerAction::OnEnterHandle() {
    BaseAction::OnEnterHandle();
    OrlimTool::TurnTriggers(triggers, true);
}

void TriggerAction::OnExitHandle() {
    BaseAction::OnExitHandle();
    // Runs before the triggers are turned off, so its calls still find them as the state left
    // them.
    exitEvent.Invoke();
    if (offTriggersWhenExit) {
        OrlimTool::TurnTriggers(triggers, false);
    }
}

} // namespace OrlimGame
