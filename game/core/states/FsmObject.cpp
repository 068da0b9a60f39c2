/*
 * Ties the type-keyed machine to a scene component's life: states are added at wake, the first is
 * entered at start, and the machine is shut down on destruction. With this split the OnInit of the
 * listed states runs before the first OnEnter. A BaseFsmStateObject answers each hook by turning
 * that hook's trigger list on.
 */
#include "game/core/states/FsmObject.h"

#include "engine/core/TypeBuilder.h"

namespace Quarrow {

using OrlimGame::OrlimTool::TurnTriggers;

void BaseFsmStateObject::OnInit() {
    TurnTriggers(onInitTriggers, true);
}

void BaseFsmStateObject::OnEnter() {
    TurnTriggers(onEnterTriggers, true);
}

void BaseFsmStateObject::OnLeave() {
    // The leave list is turned on like the other three; leaving a state does not turn its enter
    // triggers off.
    TurnTriggers(onLeaveTriggers, true);
}

void BaseFsmStateObject::OnShutDown() {
    TurnTriggers(onShutDownTriggers, true);
}

void FsmObject::OnAwake() {
    BaseObject::OnAwake();
    // A repeated class raises here, and the states after it are not added.
    for (const auto& state : fsmStates) {
        if (state) {
            _fsm->AddState(*state);
        }
    }
}

void FsmObject::OnStart() {
    BaseObject::OnStart();
    // A null first entry means no state is entered here, even when later entries are set.
    if (!fsmStates.empty() && fsmStates.front()) {
        _fsm->Change(FsmType::Of(*fsmStates.front()));
    }
}

void FsmObject::OnDestroy() {
    BaseObject::OnDestroy();
    _fsm->ShutDown();
}

void FsmStateObject::Describe(Engine::TypeBuilder<FsmStateObject>& type) {
    type.Base<BaseObject>()
        .Method("OnInit", &FsmStateObject::OnInit)
        .Method("OnEnter", &FsmStateObject::OnEnter)
        .Method("OnLeave", &FsmStateObject::OnLeave)
        .Method("OnShutDown", &FsmStateObject::OnShutDown);
}

void BaseFsmStateObject::Describe(Engine::TypeBuilder<BaseFsmStateObject>& type) {
    type.Base<FsmStateObject>()
        .Field("onEnterTriggers", &BaseFsmStateObject::onEnterTriggers)
        .Field("onLeaveTriggers", &BaseFsmStateObject::onLeaveTriggers)
        .Field("onInitTriggers", &BaseFsmStateObject::onInitTriggers)
        .Field("onShutDownTriggers", &BaseFsmStateObject::onShutDownTriggers);
}

void FsmObject::Describe(Engine::TypeBuilder<FsmObject>& type) {
    type.Base<BaseObject>().Field("fsmStates", &FsmObject::fsmStates);
}

} // namespace Quarrow
