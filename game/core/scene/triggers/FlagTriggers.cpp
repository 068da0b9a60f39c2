/*
 * Story flags and level entry are tied to triggers through the shared event center. Two classes
 * listen: one from awake to destroy for level entry, the other only while enabled for an unlocked
 * id, and each turns its own targets on when the event fits. The third works the other way and
 * unlocks an id when it is turned on. Each listener that is added must be removed with a handle
 * built from the same object and method.
 */
#include "game/core/scene/triggers/FlagTriggers.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "framework/core/Visitor.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/GameArgs.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/scene/triggers/ObjectTriggers.h"
#include "game/core/utility/GameAttributes.h"
#include "game/core/utility/GameUtility.h"

#include <any>

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

// Adding and removing both build their handle here. The handle is not stored, so the one made for
// removal has to come from the same trigger and method as the one that was added.
OrlimGame::EventHandle<EnterLevelArgs> EnterListener(FirstTimeEnterLevelTrigger* trigger,
                                                     void (FirstTimeEnterLevelTrigger::*method)(EnterLevelArgs)) {
    return OrlimGame::EventHandle<EnterLevelArgs>(Engine::Bind(trigger, method));
}

OrlimGame::EventHandle<OrlimGame::AnyValue> UnlockListener(MiniGameUnlockTrigger* trigger,
                                                           void (MiniGameUnlockTrigger::*method)(OrlimGame::AnyValue)) {
    return OrlimGame::EventHandle<OrlimGame::AnyValue>(Engine::Bind(trigger, method));
}

} // namespace

void FirstTimeEnterLevelTrigger::OnAwake() {
    TriggerObject::OnAwake();
    Visitor::EventCenter().AddListener(EventConst::EnterLevel,
                                       EnterListener(this, &FirstTimeEnterLevelTrigger::OnEnterLevel));
    // Remembers that the listener was really added, so that OnDestroy does not try to remove one
    // for a trigger that never awoke.
    listening = true;
}

void FirstTimeEnterLevelTrigger::OnDestroy() {
    TriggerObject::OnDestroy();
    if (listening) {
        Visitor::EventCenter().RemoveListener(EventConst::EnterLevel,
                                              EnterListener(this, &FirstTimeEnterLevelTrigger::OnEnterLevel));
    }
}

// Registration lasts from awake to destroy, so this also runs while the trigger is disabled. Later
// entries arrive here too and are dropped by the isFirstEnter test.
void FirstTimeEnterLevelTrigger::OnEnterLevel(EnterLevelArgs args) {
    if (args.isFirstEnter) {
        OrlimGame::OrlimTool::TurnTriggers(triggers, true);
    }
}

void MiniGameUnlockTrigger::OnStart() {
    TriggerObject::OnStart();
    // An empty id is only reported; the trigger still listens, and OnMiniGameUnlock refuses to
    // match it.
    if (miniGameID.empty()) {
        Engine::Log::Error("请设置正确的 MiniGameID");
    }
}

// Listening is paired with OnDisable rather than with destruction, so an unlock announced while
// this is disabled is missed and not made up for later.
void MiniGameUnlockTrigger::OnEnable() {
    TriggerObject::OnEnable();
    Visitor::EventCenter().AddListener(EventConst::OnMiniGameUnlock,
                                       UnlockListener(this, &MiniGameUnlockTrigger::OnMiniGameUnlock));
}

void MiniGameUnlockTrigger::OnDisable() {
    TriggerObject::OnDisable();
    Visitor::EventCenter().RemoveListener(EventConst::OnMiniGameUnlock,
                                          UnlockListener(this, &MiniGameUnlockTrigger::OnMiniGameUnlock));
}

void MiniGameUnlockTrigger::OnMiniGameUnlock(OrlimGame::AnyValue id) {
    // The pointer form of any_cast gives null instead of throwing when the event carries something
    // other than a std::string, so such payloads are ignored. The match is exact: with miniGameID
    // "A1", the payload "A1" turns the target on, while "a1" and "A10" do not.
    const auto* flag = std::any_cast<std::string>(&id);
    if (flag && !miniGameID.empty() && *flag == miniGameID && triggers) {
        triggers->TurnOn();
    }
}

void UnlockMiniGameTrigger::OnAwake() {
    TriggerObject::OnAwake();
    // Set after the base's awake, replacing whatever values the two flags held before.
    multiTurnOn = true;
    multiTurnOff = true;
}

void UnlockMiniGameTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    // An id that fails the check is skipped silently, although the base has already handled the
    // turn on.
    if (GameUtility::IsValidGameID(miniGameID)) {
        Visitor::MiniGame().Unlock(miniGameID);
    }
}

void FirstTimeEnterLevelTrigger::Describe(Engine::TypeBuilder<FirstTimeEnterLevelTrigger>& type) {
    type.Base<TriggerObject>().Field("triggers", &FirstTimeEnterLevelTrigger::triggers);
}

void MiniGameUnlockTrigger::Describe(Engine::TypeBuilder<MiniGameUnlockTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("miniGameID", &MiniGameUnlockTrigger::miniGameID)
        .Attribute(FlagIdAttribute())
        .Field("triggers", &MiniGameUnlockTrigger::triggers);
}

void UnlockMiniGameTrigger::Describe(Engine::TypeBuilder<UnlockMiniGameTrigger>& type) {
    type.Base<TriggerObject>().Field("miniGameID", &UnlockMiniGameTrigger::miniGameID).Attribute(FlagIdAttribute());
}

} // namespace Quarrow
