/*
 * Switches behaviour trees on and off as a name-keyed machine enters and leaves its states. The
 * machine's hooks are plain calls that cannot wait, so each state starts a task on the
 * application's scheduler. Leaving waits for the next frame's early phase before it disables the
 * tree, and entering waits while the same state's leave is pending, with _disabling as the flag
 * they share. BehaviorFsmObject creates its machine at wake; before that its methods do nothing or
 * return an empty answer.
 */
#include "game/core/states/BehaviorFsmObject.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Quarrow {
namespace {

/// Waits for the early phase of the next frame, before the scene's scripts and trees run.
Engine::Detail::Wait NextFrameEarly() {
    return Engine::Detail::Wait{[](Engine::TaskRoot& root) {
        root.phase = Engine::WaitPhase::Early;
        root.ready = true;
    }};
}

void Detach(Engine::Task<> task, const char* label) {
    if (auto* app = Engine::Application::Current()) {
        app->Scheduler().Start(std::move(task), {}, label);
    }
}

} // namespace

void BehaviorStateObject::OnEnter() {
    Detach(Enter(), "a behaviour state's enter");
}

void BehaviorStateObject::OnLeave() {
    Detach(Leave(), "a behaviour state's leave");
}

Engine::Task<> BehaviorStateObject::Enter() {
    if (_disabling) {
        // When a state is left and entered again in one frame, enabling the tree at once would
        // have the pending leave switch it off again afterwards.
        co_await Engine::WaitUntil([this] { return !_disabling; });
    }
    if (behavior) {
        behavior->EnableTree();
    }
}

Engine::Task<> BehaviorStateObject::Leave() {
    // Set before the wait, so that an Enter started meanwhile sees that the leave is pending.
    _disabling = true;
    co_await NextFrameEarly();
    if (behavior) {
        behavior->DisableTree();
    }
    _disabling = false;
    if (leaveBehavior) {
        leaveBehavior->EnableTree();
    }
}

void BehaviorFsmObject::OnAwake() {
    BaseObject::OnAwake();
    _fsm = Engine::Make<TarvoFsm>();
    for (const auto& state : allState) {
        if (state) {
            _fsm->AddState(state->Owner().Name(), *state);
        }
    }
    if (!startStateName.empty()) {
        // A start name that matches no state is logged and enters nothing; the first entry is not
        // tried instead.
        _fsm->Change(startStateName);
    } else if (!allState.empty() && allState.front()) {
        _fsm->Change(allState.front()->Owner().Name());
    }
}

void BehaviorFsmObject::OnDestroy() {
    BaseObject::OnDestroy();
    if (_fsm) {
        _fsm->ShutDown();
    }
}

void BehaviorFsmObject::AddState(const std::string& stateName, IFsmState& state) {
    if (_fsm) {
        _fsm->AddState(stateName, state);
    }
}

void BehaviorFsmObject::Change(const std::string& stateName) {
    // CurrentName is an optional: with no current state, or one that is not a BehaviorStateObject,
    // it holds nothing, the comparison is false and the change goes on.
    if (!_fsm || CurrentName() == stateName) {
        return;
    }
    _fsm->Change(stateName);
}

void BehaviorFsmObject::RemoveState(const std::string& stateName) {
    if (_fsm) {
        _fsm->RemoveState(stateName);
    }
}

IFsmState* BehaviorFsmObject::GetState(const std::string& stateName) const {
    return _fsm ? _fsm->GetState(stateName) : nullptr;
}

bool BehaviorFsmObject::Contains(const std::string& stateName) const {
    return _fsm && _fsm->Contains(stateName);
}

void BehaviorFsmObject::ShutDown() {
    if (_fsm) {
        _fsm->ShutDown();
    }
}

std::optional<std::string> BehaviorFsmObject::CurrentName() const {
    if (!_fsm) {
        return std::string();
    }
    auto* state = dynamic_cast<BehaviorStateObject*>(_fsm->Current());
    if (!state) {
        return std::nullopt;
    }
    return state->Owner().Name();
}

void BehaviorStateObject::Describe(Engine::TypeBuilder<BehaviorStateObject>& type) {
    type.Base<BaseObject>()
        .Field("behavior", &BehaviorStateObject::behavior)
        .Field("leaveBehavior", &BehaviorStateObject::leaveBehavior);
}

void BehaviorFsmObject::Describe(Engine::TypeBuilder<BehaviorFsmObject>& type) {
    type.Base<BaseObject>()
        .Field("allState", &BehaviorFsmObject::allState)
        .Field("startStateName", &BehaviorFsmObject::startStateName)
        .Method("Change", &BehaviorFsmObject::Change);
}

} // namespace Quarrow
