/*
 * Keeps a door's state, its triggers and its saved record in step. OnAwake subscribes to unlock
 * events, OnStart restores the saved state, and OpenDoor and CloseDoor both go through ChangeState
 * before they update the triggers and call the subclass hook. A door that is always open skips the
 * subscription and the saved state.
 */
#include "game/core/scene/doors/Door.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/scene/doors/DoorsSaveData.h"
#include "game/core/utility/GameAttributes.h"

#include <any>

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

// Builds the handle for both adding and removing the listener, so the two calls use the same door
// and method.
OrlimGame::EventHandle<OrlimGame::AnyValue> Listener(Door* door, void (Door::*method)(OrlimGame::AnyValue)) {
    return OrlimGame::EventHandle<OrlimGame::AnyValue>(Engine::Bind(door, method));
}

} // namespace

void Door::OnAwake() {
    BaseObject::OnAwake();
    if (alwaysOpen) {
        return;
    }
    // The first name of the enumeration is "None", the default DoorID. Such a door does not listen
    // for unlocks.
    if (DoorID == DescribeEnum(EDoor{}).front().first) {
        Engine::Log::Error("Door ID Is Invalid !");
        return;
    }
    Visitor::EventCenter().AddListener(EventConst::OnMiniGameUnlock, Listener(this, &Door::OnMiniGameUnlock));
    listening = true;
}

void Door::OnStart() {
    BaseObject::OnStart();
    if (alwaysOpen) {
        doorState = EDoorState::Opened;
        UpdateTriggers();
        // False tells the subclass that the door was open from the start, so it can leave out
        // effects such as a sound.
        OnDoorOpen(false);
        return;
    }
    // A door with no record starts closed. The open hook is not called for a restored door, so a
    // subclass must show that state in its own OnStart.
    doorState = DoorsSaveData::Shared()->GetData(DoorID, EDoorState::Closed);
    UpdateTriggers();
}

void Door::OnDestroy() {
    BaseObject::OnDestroy();
    // Only a door that passed the checks in OnAwake has a listener to remove.
    if (listening) {
        Visitor::EventCenter().RemoveListener(EventConst::OnMiniGameUnlock, Listener(this, &Door::OnMiniGameUnlock));
    }
}

void Door::OnMiniGameUnlock(OrlimGame::AnyValue id) {
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // such an event is ignored.
    const auto* flag = std::any_cast<std::string>(&id);
    if (flag && *flag == unlockByMiniGame) {
        OpenDoor();
    }
}

void Door::OpenDoor() {
    // Opening an open door stops here, so the triggers, the hook and the save are not run twice.
    if (!ChangeState(EDoorState::Opened)) {
        return;
    }
    UpdateTriggers();
    OnDoorOpen(true);
}

void Door::CloseDoor() {
    if (!ChangeState(EDoorState::Closed)) {
        return;
    }
    UpdateTriggers();
    OnDoorClose();
}

bool Door::ChangeState(EDoorState target) {
    if (doorState == target) {
        return false;
    }
    doorState = target;
    // The record must be set before SaveNow, or the save would miss this change. With
    // SaveWhenStateChanged off, the change waits for a later save.
    DoorsSaveData::Shared()->SetData(DoorID, target);
    if (SaveWhenStateChanged) {
        Visitor::SaveData()->SaveNow();
    }
    return true;
}

void Door::UpdateTriggers() {
    OrlimGame::OrlimTool::TurnTriggers(Triggers, doorState == EDoorState::Opened);
}

void Door::PlaySound(const std::string& audioId) {
    if (audioId.empty()) {
        return;
    }
    if (const auto& audio = Visitor::Audio()) {
        audio->Sound().Play(audioId);
    }
}

// A doorState set through this description does not last: OnStart overwrites it.
void Door::Describe(Engine::TypeBuilder<Door>& type) {
    type.Base<BaseObject>()
        .Field("DoorID", &Door::DoorID)
        .Field("unlockByMiniGame", &Door::unlockByMiniGame)
        .Attribute(FlagIdAttribute())
        .Field("alwaysOpen", &Door::alwaysOpen)
        .Field("SaveWhenStateChanged", &Door::SaveWhenStateChanged)
        .Field("Triggers", &Door::Triggers)
        .Field("doorState", &Door::doorState)
        .Method("OpenDoor", &Door::OpenDoor)
        .Method("CloseDoor", &Door::CloseDoor);
}

} // namespace Quarrow
