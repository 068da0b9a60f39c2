/*
 * Runs the on and off requests of a trigger: check, ready hook, state change, cancelling of
 * pending effects, then the effect at once or by a delayed call. TurnTriggers applies a request to
 * a list.
 */
#include "framework/interaction/triggers/TriggerObject.h"

namespace OrlimGame {
namespace {

// Both strings must match the method names given in TriggerObject::Describe.
constexpr const char* turnOnName = "TurnOnHandle";
constexpr const char* turnOffName = "TurnOffHandle";

} // namespace

void TriggerObject::TurnOn() {
    if (!CanTurnOn()) {
        return;
    }
    ReadyTurnOn();
    // The state changes at the request, not when the effect runs, so a Flip during the delay turns
    // the trigger off.
    isTurnOn = true;
    DeleteInvokes();
    // A zero or negative delay runs the effect within this call.
    if (float delay = TurnOnDelay(); delay > 0) {
        Invoke(turnOnName, delay);
    } else {
        TurnOnHandle();
    }
}

void TriggerObject::TurnOff() {
    if (!CanTurnOff()) {
        return;
    }
    ReadyTurnOff();
    isTurnOn = false;
    DeleteInvokes();
    if (float delay = TurnOffDelay(); delay > 0) {
        Invoke(turnOffName, delay);
    } else {
        TurnOffHandle();
    }
}

void TriggerObject::Flip() {
    if (isTurnOn) {
        TurnOff();
    } else {
        TurnOn();
    }
}

void TriggerObject::DeleteInvokes() {
    CancelInvoke(turnOnName);
    CancelInvoke(turnOffName);
}

namespace OrlimTool {

void TurnTriggers(const std::vector<Engine::Ref<TriggerObject>>& triggers, bool on) {
    // A copy, since a trigger's effect may change the list it was reached through.
    const auto list = triggers;
    for (const auto& trigger : list) {
        if (!trigger) {
            continue;
        }
        if (on) {
            trigger->TurnOn();
        } else {
            trigger->TurnOff();
        }
    }
}

} // namespace OrlimTool

} // namespace OrlimGame
