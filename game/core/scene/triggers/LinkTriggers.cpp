/*
 * Turning one of these triggers on passes a single call to a linked object: a dialogue controller
 * is triggered, or a sky gets a new cloud speed. Both run the base handling first and do nothing
 * more when the link is empty. On awake both overwrite the repeat flags.
 */
#include "game/core/scene/triggers/LinkTriggers.h"

#include "engine/core/TypeBuilder.h"
#include "game/content/ambient/sky/Sky.h"
#include "game/core/dialogue/DialogueController.h"

namespace Quarrow {

void DialogueTrigger::OnAwake() {
    TriggerObject::OnAwake();
    // These assignments come after the base's awake, so they have the last word over it.
    multiTurnOn = true;
    multiTurnOff = true;
}

void DialogueTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (controller) {
        controller->Trigger();
    }
}

void ChangeCloudSpeedTrigger::OnAwake() {
    TriggerObject::OnAwake();
    multiTurnOn = true;
    multiTurnOff = true;
}

void ChangeCloudSpeedTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    // The speed is read at the moment of turning on, so a change to the field reaches the sky only
    // with the next turn on.
    if (sky) {
        sky->ChangeCloudSpeed(speed);
    }
}

void DialogueTrigger::Describe(Engine::TypeBuilder<DialogueTrigger>& type) {
    type.Base<TriggerObject>().Field("controller", &DialogueTrigger::controller);
}

void ChangeCloudSpeedTrigger::Describe(Engine::TypeBuilder<ChangeCloudSpeedTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("sky", &ChangeCloudSpeedTrigger::sky)
        .Field("speed", &ChangeCloudSpeedTrigger::speed);
}

} // namespace Quarrow
