/*
 * Holds the current and last state of a table and moves between them. A change leaves the old
 * state, records the new one, enters it and then raises OnStateChanged; the frame steps call the
 * current state's hooks directly. A finished state is reported by its index.
 */
#include "framework/interaction/states/OrlimStateMachine.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace OrlimGame {

void OrlimStateMachine::ChangeState(int index, bool justUnlock) {
    if (auto state = GetState(index)) {
        ChangeState(state, justUnlock);
    } else {
        Engine::Log::Error("{}找不到状态：{}", Owner().Name(), index);
    }
}

// An empty state is accepted: the old one is left and none is current, without raising
// OnStateChanged. After Exit there is no current state to record, so the next change makes
// lastState empty.
void OrlimStateMachine::ChangeState(const Engine::Ref<BaseOrlimState>& state, bool justUnlock) {
    if (!Enabled()) {
        return;
    }
    if (currentState) {
        if (currentState == state) {
            return;
        }
        Leave(*currentState);
    }
    lastState = currentState;
    currentState = state;
    hadState = true;
    if (!state) {
        return;
    }
    state->Internal_Enter(Engine::Ref<OrlimStateMachine>(this), BaseOrlimState::StateProperty{justUnlock});
    auto changed = OnStateChanged;
    changed();
}

Engine::Ref<BaseOrlimState> OrlimStateMachine::GetState(int index) const {
    // With three entries, 0 to 2 are accepted. An empty slot in range also gives an empty
    // reference, so ChangeState logs it the same way.
    if (index < 0 || static_cast<size_t>(index) >= totalStates.size()) {
        return {};
    }
    return totalStates[static_cast<size_t>(index)];
}

void OrlimStateMachine::Exit() {
    if (!currentState) {
        return;
    }
    auto leaving = currentState;
    // Cleared before the hook runs, so a FinishState call from the exit hook finds no current
    // state and reports nothing.
    currentState = {};
    Leave(*leaving);
}

void OrlimStateMachine::FinishState(const Engine::Ref<BaseOrlimState>& state) {
    if (EqualsCurrentState(state)) {
        // Called through a copy, since a listener may unsubscribe during the call, as
        // ChangeStateTrigger does when turned off.
        auto finished = OnStateFinished;
        finished(CurrentIndex());
    }
}

void OrlimStateMachine::Excute() {
    if (Enabled() && currentState && currentState->Controllable()) {
        currentState->OnUpdateHandle();
    }
}

void OrlimStateMachine::FixedExcute() {
    if (Enabled() && currentState && currentState->Controllable()) {
        currentState->OnFixedUpdateHandle();
    }
}

bool OrlimStateMachine::EqualsCurrentState(const Engine::Ref<BaseOrlimState>& state) const {
    return currentState && currentState == state;
}

void OrlimStateMachine::OnStart() {
    BaseObject::OnStart();
    // A change made before the start sets hadState and is not overridden by the first state.
    if (!hadState && firstStateIndex >= 0) {
        ChangeState(firstStateIndex, false);
    }
}

int OrlimStateMachine::IndexOf(const Engine::Ref<BaseOrlimState>& state) const {
    // An empty slot in the table would otherwise match an empty reference and give its index.
    if (!state) {
        return -1;
    }
    for (size_t i = 0; i < totalStates.size(); ++i) {
        if (totalStates[i] == state) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void OrlimStateMachine::Leave(BaseOrlimState& state) {
    if (state.Controllable() && state.isEnter) {
        state.isEnter = false;
        state.OnExitHandle();
    }
}

} // namespace OrlimGame
