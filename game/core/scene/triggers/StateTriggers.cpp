/*
 * Three triggers push a state machine into a configured state, two by state name and one by the
 * class of a state object. They need their machine reference and do nothing to it when it is
 * empty. One of them leaves out the base handling on purpose of its contract, so it is not
 * interchangeable with the others.
 */
#include "game/core/scene/triggers/StateTriggers.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/states/BehaviorFsmObject.h"
#include "game/core/states/FsmObject.h"

namespace Quarrow {

void ChangeBehaviorStateTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (fsm) {
        fsm->Change(targetStateName);
    }
}

void DialogueStateTrigger::TurnOnHandle() {
    // The base TurnOnHandle is not called here, unlike in the other two. The name is compared
    // first, so a machine already in stateName gets no Change call at all.
    if (fsm && fsm->CurrentName() != stateName) {
        fsm->Change(stateName);
    }
}

void FsmChangeStateTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (fsmObject && targetState) {
        // Only the class of targetState picks the new state, not the object itself, so another
        // object of the same class would lead to the same change. Both references are tested first
        // because targetState is dereferenced.
        fsmObject->Change(FsmType::Of(*targetState));
    }
}

void ChangeBehaviorStateTrigger::Describe(Engine::TypeBuilder<ChangeBehaviorStateTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("fsm", &ChangeBehaviorStateTrigger::fsm)
        .Field("targetStateName", &ChangeBehaviorStateTrigger::targetStateName);
}

void DialogueStateTrigger::Describe(Engine::TypeBuilder<DialogueStateTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("fsm", &DialogueStateTrigger::fsm)
        .Field("stateName", &DialogueStateTrigger::stateName);
}

void FsmChangeStateTrigger::Describe(Engine::TypeBuilder<FsmChangeStateTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("fsmObject", &FsmChangeStateTrigger::fsmObject)
        .Field("targetState", &FsmChangeStateTrigger::targetState);
}

} // namespace Quarrow
