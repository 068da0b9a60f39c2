/*
 * Tests doors that open by a flag, by a saved state or from the start. A door's state shows in its
 * pictures, its triggers, its sound and the shared DoorsSaveData record, and the tests compare
 * these with each other. A door is built on an inactive object, filled in, then activated and
 * given frames, so its start sees finished fields and any saved state set beforehand. Heard()
 * empties the journal as it reads, so each call shows only what is new.
 */
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioSystem.h"
#include "game/core/scene/doors/DoorsSaveData.h"
#include "game/core/scene/doors/NormalDoor.h"
#include "game/core/scene/doors/SliderDoor.h"
#include "tests/game/scene/SceneFixture.h"

#include <algorithm>

using namespace Quarrow;
using OrlimGame::Visitor;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Doors : Testing::SceneFixture {
    // The doors ask for their sound through Visitor, so an audio system must be in place before
    // any door is built.
    Doors() { Visitor::SetAudio(OrlimGame::AudioSystem::Create()); }
    // Runs before the base fixture is torn down, so the global audio system does not stay behind
    // for later tests.
    ~Doors() override { Visitor::SetAudio(nullptr); }

    /// A painted door of the studio with its two pictures and a trigger, not yet woken.
    Engine::Ref<NormalDoor> StudioDoor(const std::string& name = "StudioDoor") {
        auto holder = Object(name);
        // Inactive until the test activates it, which leaves room to change fields or the saved
        // state first.
        holder->SetActive(false);
        auto door = holder->AddComponent<NormalDoor>();
        door->DoorID = "P2";
        door->unlockByMiniGame = "P2_dorrGame";
        door->effectSound = "door_creak";
        door->closedSprite = Object("Closed", holder)->AddComponent<Engine::SpriteRenderer>();
        door->openedSprite = Object("Opened", holder)->AddComponent<Engine::SpriteRenderer>();
        door->Triggers = {Trigger("lamp")};
        return door;
    }
    /// How often the door's sound was asked for: the test has no audio settings, so each ask is logged.
    long Creaks() const { return std::count(errors.begin(), errors.end(), std::string("播放音频项未配置:door_creak")); }
    // Looks at the picture object's own active flag, which is how the door swaps its two pictures.
    static bool Shows(const Engine::Ref<Engine::SpriteRenderer>& sprite) { return sprite->Owner().ActiveSelf(); }
};

// A closed door also applies its state at start: the closed picture shows and the trigger is
// turned off. Only the matching flag then opens it.
TEST_F(Doors, AFlagOpensTheDoorInThePlayersPresenceWithItsSoundAndOneWriteOfItsState) {
    auto door = StudioDoor();
    door->Owner().SetActive(true);
    Frames();
    EXPECT_EQ(door->doorState, Door::EDoorState::Closed);
    EXPECT_TRUE(Shows(door->closedSprite));
    EXPECT_FALSE(Shows(door->openedSprite));
    EXPECT_THAT(Heard(), ElementsAre("lamp off"));

    // Each of the two unlocks saves once, so the count may rise by 2. A separate save by the door
    // would make it 3.
    const int before = writes;
    Unlock("P2_giveApple");
    EXPECT_EQ(door->doorState, Door::EDoorState::Closed) << "another flag leaves it shut";
    Unlock("P2_dorrGame");
    EXPECT_EQ(door->doorState, Door::EDoorState::Opened);
    EXPECT_FALSE(Shows(door->closedSprite));
    EXPECT_TRUE(Shows(door->openedSprite));
    EXPECT_THAT(Heard(), ElementsAre("lamp on"));
    EXPECT_EQ(Creaks(), 1);
    EXPECT_EQ(writes, before + 2) << "each unlock is one write, the door's state within the second";
    // The record is JSON text stored as a string inside the save's JSON, hence the escaped quotes;
    // 2 is the number of Opened.
    EXPECT_THAT(Read(DataFile("savedata")), testing::HasSubstr(R"("Doors_Savedata":"{\"P2\":2}")"));

    Unlock("P2_dorrGame");
    EXPECT_EQ(Creaks(), 1) << "an open door does not open again";
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Doors, ADoorOpenedOnAnEarlierVisitStartsOpenInSilence) {
    // Has to be in the record before the door starts. The pictures and triggers then follow the
    // saved state, but the sound is left out.
    DoorsSaveData::Shared()->SetData("P2", Door::EDoorState::Opened);
    auto door = StudioDoor();
    door->Owner().SetActive(true);
    Frames();
    EXPECT_EQ(door->doorState, Door::EDoorState::Opened);
    EXPECT_TRUE(Shows(door->openedSprite));
    EXPECT_THAT(Heard(), ElementsAre("lamp on"));
    EXPECT_EQ(Creaks(), 0);
}

TEST_F(Doors, AnAlwaysOpenDoorOpensAtStartSilentlyAndReadsAndListensToNothing) {
    // The saved Closed contradicts alwaysOpen, so a door that read its record would start shut and
    // fail here.
    DoorsSaveData::Shared()->SetData("P2", Door::EDoorState::Closed);
    auto door = StudioDoor();
    door->alwaysOpen = true;
    door->Owner().SetActive(true);
    Frames();
    EXPECT_EQ(door->doorState, Door::EDoorState::Opened);
    EXPECT_THAT(Heard(), ElementsAre("lamp on"));
    EXPECT_EQ(Creaks(), 0);
    EXPECT_EQ(Visitor::EventCenter().ListenerCount("OnMiniGameUnlock"), 0u);
    // alwaysOpen decides only how the door starts; it can still be closed by a call.
    door->CloseDoor();
    EXPECT_EQ(door->doorState, Door::EDoorState::Closed);
    EXPECT_TRUE(Shows(door->closedSprite));
}

TEST_F(Doors, ChangingToTheSameStateWritesNothingAndADoorWithoutAnIdNeverOpensByFlag) {
    auto door = StudioDoor();
    // Without this setting a change still reaches the shared record but triggers no write of its
    // own.
    door->SaveWhenStateChanged = false;
    door->Owner().SetActive(true);
    Frames();
    // Called only to discard the notes of the start, so the check below sees just the refused
    // changes.
    Heard();
    const int before = writes;
    EXPECT_FALSE(door->ChangeState(Door::EDoorState::Closed));
    door->CloseDoor();
    EXPECT_THAT(Heard(), IsEmpty()) << "no change, no hook and no trigger";
    EXPECT_TRUE(door->ChangeState(Door::EDoorState::Opened));
    EXPECT_EQ(writes, before) << "this door leaves its state to the next save";
    // The fallback is Closed, so Opened can only have come from the record. The same holds for the
    // P2 lookup in the next test but one.
    EXPECT_EQ(DoorsSaveData::Shared()->GetData("P2", Door::EDoorState::Closed), Door::EDoorState::Opened);

    auto nameless = StudioDoor("Nameless");
    // "None" counts as no id. The error is logged on activation, and the door's own flag then
    // leaves it closed.
    nameless->DoorID = "None";
    nameless->Owner().SetActive(true);
    EXPECT_THAT(errors, testing::Contains("Door ID Is Invalid !"));
    Frames();
    Unlock("P2_dorrGame");
    EXPECT_EQ(nameless->doorState, Door::EDoorState::Closed);
}

TEST_F(Doors, TheRecordReadsBackItsNumbersAndEmptiesForANewGame) {
    Saves().Default()->ForceLoadData(R"({"Doors_Savedata":"{\"P2\":2,\"B1_L\":1}"})");
    EXPECT_EQ(DoorsSaveData::Shared()->GetData("P2", Door::EDoorState::Closed), Door::EDoorState::Opened);
    EXPECT_TRUE(DoorsSaveData::Shared()->Contains("B1_L"));
    // D1 is not in the loaded text, so the fallback passed in comes back.
    EXPECT_EQ(DoorsSaveData::Shared()->GetData("D1", Door::EDoorState::Opened), Door::EDoorState::Opened);
    // Deleting the save must also empty the record already held in memory, or a new game would
    // begin with the old doors open.
    Saves().Default()->DeleteAll();
    EXPECT_FALSE(DoorsSaveData::Shared()->Contains("P2"));
}

TEST_F(Doors, ASlidingDoorJumpsToItsPlaceAtStartAndSlidesWhenOpened) {
    auto holder = Object("Gate");
    holder->SetActive(false);
    auto door = holder->AddComponent<SliderDoor>();
    door->DoorID = "B1_L";
    door->unlockByMiniGame = "B1_dorrGame_L";
    door->sprite = Object("Panel", holder)->AddComponent<Engine::SpriteRenderer>();
    // Order matters: SetPos_Opened takes the panel's current place as the open one, so the panel
    // is moved to x = 3 first. The closed place is then set directly to 0.
    door->sprite->Owner().SetLocalPosition({3, 0, 0});
    door->SetPos_Opened();
    door->_closedPos = {0, 0, 0};
    holder->SetActive(true);
    Frames();
    // The panel stood at 3 and is at exactly 0 after the start, so it jumped there and did not
    // slide.
    EXPECT_EQ(door->sprite->Owner().LocalPosition(), glm::vec3(0, 0, 0));
    Unlock("B1_dorrGame_L");
    // Two frames leave the panel strictly between 0 and 3, which proves a gradual move; five more
    // bring it to exactly 3.
    Frames(2);
    const float midway = door->sprite->Owner().LocalPosition().x;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 3);
    Frames(5);
    EXPECT_EQ(door->sprite->Owner().LocalPosition(), glm::vec3(3, 0, 0));
}

} // namespace
