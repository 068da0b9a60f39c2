#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"
#include "framework/core/EventCenter.h"
#include "framework/interaction/triggers/TriggerObject.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quarrow {

/// The doors of the chapters, by the names that scenes and saves use.
enum class EDoor { None = 1, P2, P3, P4, P4_2, P6, P6_1, P6_2, P7, B1_L, B1_R, D1, D10, D13, D16 };

constexpr auto DescribeEnum(EDoor) {
    using E = EDoor;
    return std::array{std::pair{"None", E::None}, std::pair{"P2", E::P2},     std::pair{"P3", E::P3},
                      std::pair{"P4", E::P4},     std::pair{"P4_2", E::P4_2}, std::pair{"P6", E::P6},
                      std::pair{"P6_1", E::P6_1}, std::pair{"P6_2", E::P6_2}, std::pair{"P7", E::P7},
                      std::pair{"B1_L", E::B1_L}, std::pair{"B1_R", E::B1_R}, std::pair{"D1", E::D1},
                      std::pair{"D10", E::D10},   std::pair{"D13", E::D13},   std::pair{"D16", E::D16}};
}

/// A door of a scene: opened by its story flag, and remembered open or closed in the chapter's save.
class Door : public OrlimGame::BaseObject {
public:
    enum class EDoorState { Closed = 1, Opened = 2 };

    /// The name of an `EDoor` member; the door's key in the save.
    std::string DoorID = "None";
    /// The flag whose unlock opens the door.
    std::string unlockByMiniGame;
    /// Open from the start, whatever the flags and the save say.
    bool alwaysOpen = false;
    bool SaveWhenStateChanged = true;
    /// On while the door is open, off while it is closed.
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> Triggers;
    EDoorState doorState = EDoorState::Closed;

    void OpenDoor();
    void CloseDoor();
    /// False when the state is `target` already; else records it, saves when the door asks for that, and is true.
    bool ChangeState(EDoorState target);
    void UpdateTriggers();

    static void Describe(Engine::TypeBuilder<Door>& type);

protected:
    virtual void OnDoorOpen(bool /*isPlayerTriggered*/) {}
    virtual void OnDoorClose() {}

    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Plays the sound once, unless its id is empty.
    static void PlaySound(const std::string& audioId);

private:
    void OnMiniGameUnlock(OrlimGame::AnyValue id);
    bool listening = false;
};

constexpr auto DescribeEnum(Door::EDoorState) {
    return std::array{std::pair{"Closed", Door::EDoorState::Closed}, std::pair{"Opened", Door::EDoorState::Opened}};
}

/// A door's change of state, for listeners of "OnDoorStateChanged".
class DoorStateChangedArgs {
public:
    std::string DoorID;
    Door::EDoorState FromState = Door::EDoorState::Closed;
    Door::EDoorState ToState = Door::EDoorState::Closed;

    static std::shared_ptr<DoorStateChangedArgs> Create(std::string doorID, Door::EDoorState fromState,
                                                        Door::EDoorState toState) {
        auto args = std::make_shared<DoorStateChangedArgs>();
        args->DoorID = std::move(doorID);
        args->FromState = fromState;
        args->ToState = toState;
        return args;
    }
};

} // namespace Quarrow
