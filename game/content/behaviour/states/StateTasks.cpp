/*
 * Tree tasks that change or query two kinds of state machine, one keyed by state name and one by
 * state class. The change tasks act within their start and log before failing; the queries answer
 * at each update with success or failure and log nothing. References and shared variables are read
 * anew on each run, so a machine set later is picked up.
 */
#include "game/content/behaviour/states/StateTasks.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/core/states/BehaviorFsmObject.h"
#include "game/core/states/FsmObject.h"

#include <typeinfo>

namespace Quarrow::Nodes {

using Engine::TaskStatus;

void BehaviorFsmChangeState::OnActionStart() {
    Engine::Log::Info("切换状态{}", Owner().Name());
    if (!fsm) {
        Engine::Log::Error("{}: {} has no machine", Owner().Path(), Label());
        TaskFailure();
        return;
    }
    fsm->Change(name);
    TaskSuccess();
}

void FsmChangeState::OnActionStart() {
    auto machine = fsmObject.Value();
    auto target = targetState.Value();
    if (!machine || !target) {
        Engine::Log::Error("{}: {} has no machine or no state to change to", Owner().Path(), Label());
        TaskFailure();
        return;
    }
    // A refusal arrives as an exception. Catching it here turns it into a logged failure of this
    // task instead of letting it escape into the tree's tick; success is set only after Change has
    // returned.
    try {
        machine->Change(FsmType::Of(*target));
        TaskSuccess();
    } catch (const std::exception& error) {
        Engine::Log::Error("{}: {}: {}", Owner().Path(), Label(), error.what());
        TaskFailure();
    }
}

TaskStatus IsFsmState::OnActionUpdate() {
    auto machine = fsmObject.Value();
    auto target = targetStateObject.Value();
    // A missing machine gives no current state, which counts as a plain "no" below.
    IFsmState* current = machine ? machine->Current() : nullptr;
    const FsmStateObject* wanted = target.TryGet();
    // Compares the run-time classes, not the objects: two separate objects of one class match,
    // while a state of a class derived from the wanted one does not. The pointers are tested
    // first, as typeid on a dereferenced null pointer throws.
    const bool same = current && wanted && typeid(*current) == typeid(*wanted);
    same ? TaskSuccess() : TaskFailure();
    return Status();
}

TaskStatus IsBehaviorState::OnActionUpdate() {
    // Current is tested before the name, so a machine that is in no state fails whatever
    // CurrentName would give.
    const bool same = fsm && fsm->Current() && fsm->CurrentName() == name;
    same ? TaskSuccess() : TaskFailure();
    return Status();
}

void BehaviorFsmChangeState::Describe(Engine::TypeBuilder<BehaviorFsmChangeState>& type) {
    type.Base<BaseBTAction>().Field("fsm", &BehaviorFsmChangeState::fsm).Field("name", &BehaviorFsmChangeState::name);
}

void FsmChangeState::Describe(Engine::TypeBuilder<FsmChangeState>& type) {
    type.Base<BaseBTAction>()
        .Field("fsmObject", &FsmChangeState::fsmObject)
        .Field("targetState", &FsmChangeState::targetState);
}

void IsFsmState::Describe(Engine::TypeBuilder<IsFsmState>& type) {
    type.Base<BaseBTConditional>()
        .Field("fsmObject", &IsFsmState::fsmObject)
        .Field("targetStateObject", &IsFsmState::targetStateObject);
}

void IsBehaviorState::Describe(Engine::TypeBuilder<IsBehaviorState>& type) {
    type.Base<BaseBTConditional>().Field("fsm", &IsBehaviorState::fsm).Field("name", &IsBehaviorState::name);
}

} // namespace Quarrow::Nodes
