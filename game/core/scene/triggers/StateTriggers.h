#pragma once

#include "engine/core/Ref.h"
#include "framework/interaction/triggers/TriggerObject.h"

#include <string>

namespace Quarrow {

class BehaviorFsmObject;
class FsmObject;
class FsmStateObject;

/// Changes a name-keyed machine to a state; nothing when that state is current.
class ChangeBehaviorStateTrigger : public OrlimGame::TriggerObject {
public:
    Engine::Ref<BehaviorFsmObject> fsm;
    std::string targetStateName;

    bool CanTurnOn() const override { return true; }
    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<ChangeBehaviorStateTrigger>& type);
};

/// Puts a talker's machine into its dialogue state unless it is there; it keeps no record of being turned on.
class DialogueStateTrigger : public OrlimGame::TriggerObject {
public:
    Engine::Ref<BehaviorFsmObject> fsm;
    std::string stateName;

    bool CanTurnOn() const override { return true; }
    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<DialogueStateTrigger>& type);
};

/// Changes a type-keyed machine to the class of one of its states; the machine raises for a state not its own.
class FsmChangeStateTrigger : public OrlimGame::TriggerObject {
public:
    Engine::Ref<FsmObject> fsmObject;
    Engine::Ref<FsmStateObject> targetState;

    bool CanTurnOn() const override { return true; }
    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<FsmChangeStateTrigger>& type);
};

} // namespace Quarrow
