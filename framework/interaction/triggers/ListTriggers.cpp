/*
 * Implements triggers that pass a request on to a list of other triggers: all together, one at
 * random, one after another, after a wait, or at the start of an object's life. Empty entries are
 * skipped.
 */
#include "framework/interaction/triggers/ListTriggers.h"

#include "engine/core/Application.h"
#include "framework/core/Visitor.h"

namespace OrlimGame {
namespace {

// Must match the name under which WaitTrigger::Describe lists DoTrigger, since the wait calls it
// by name.
constexpr const char* doTriggerName = "DoTrigger";

Engine::Random& RunRandom() {
    return Engine::Application::Current()->GetRandom();
}

} // namespace

void PlayTriggers::OnAwake() {
    TriggerObject::OnAwake();
    // With both flags forced on, repeated requests in the same direction are accepted and reach
    // the list again.
    multiTurnOn = true;
    multiTurnOff = true;
}

void PlayTriggers::TurnOnHandle() {
    hasTurnOn = true;
    OrlimTool::TurnTriggers(triggers, !reverse);
}

void RandomTrigger::TurnOnHandle() {
    hasTurnOn = true;
    if (triggers.empty()) {
        return;
    }
    const int index = RunRandom().Range(0, static_cast<int>(triggers.size()));
    if (auto trigger = triggers[static_cast<size_t>(index)]) {
        trigger->TurnOn();
    }
}

bool SequenceTrigger::CanTurnOn() const {
    return curIndex < TriggerCount() && (multiTurnOn || !isTurnOn);
}

void SequenceTrigger::TurnOnHandle() {
    hasTurnOn = true;
    if (curIndex < TriggerCount()) {
        // The index moves on before the entry runs, so a request made from within that entry's
        // effect gets the following one. An empty entry still uses up its turn.
        const int index = curIndex++;
        DoTrigger(index);
    }
}

void SequenceTrigger::DoTrigger(int index) {
    if (index < 0 || index >= TriggerCount()) {
        return;
    }
    if (auto trigger = triggers[static_cast<size_t>(index)]) {
        trigger->TurnOn();
    }
}

void WaitTrigger::TurnOnHandle() {
    hasTurnOn = true;
    CancelInvoke(doTriggerName);
    Invoke(doTriggerName, randomWait ? RunRandom().Range(delayMin, delayMax) : delay);
}

// Stops a wait still running; entries already turned on stay on.
void WaitTrigger::TurnOffHandle() {
    CancelInvoke(doTriggerName);
}

void WaitTrigger::DoTrigger() {
    OrlimTool::TurnTriggers(triggers, true);
}

void WaitTrigger::OnDisable() {
    TriggerObject::OnDisable();
    CancelInvoke(doTriggerName);
}

void TriggerOnAwake::OnAwake() {
    BaseObject::OnAwake();
    if (Visitor::IsReady()) {
        OrlimTool::TurnTriggers(triggers, true);
    }
}

void TriggerOnStart::OnStart() {
    BaseObject::OnStart();
    OrlimTool::TurnTriggers(triggers, true);
}

} // namespace OrlimGame
