/*
 * Runs props, use areas, eyes and notes in a live scene and checks what a tap, a use or an unlock
 * leaves behind in the managers, the save file and the posted events. The Props fixture places the
 * objects, and its listener turns posted picks into strings in `picked`. A typical case builds its
 * objects, calls Frames so that they start, then acts and reads the result. Progress lives in
 * managers reached through Visitor, so one step changes what the next one sees, and `writes` is
 * compared with a count taken just before the step under test.
 */
#include "game/core/scene/props/Prop.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/EventArgs.h"
#include "framework/core/Visitor.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/NoteManager.h"
#include "game/core/progress/PropManager.h"
#include "game/core/progress/PropSaveData.h"
#include "game/core/scene/doors/NormalDoor.h"
#include "game/core/scene/props/ChapterGifts.h"
#include "game/core/scene/props/PropUseArea.h"
#include "tests/game/scene/SceneFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Props : Testing::SceneFixture {
    std::vector<std::string> picked;

    Props() {
        // A pick of prop 13 lying at (2, -1, 0) becomes "13 at 2,-1"; z is left out.
        Visitor::EventCenter().AddListener(
            EventConst::PropGetPicked,
            OrlimGame::EventHandle<OrlimGame::PropGetPickedArgs>([this](OrlimGame::PropGetPickedArgs args) {
                picked.push_back(args.propId + fmt::format(" at {},{}", args.pos.x, args.pos.y));
            }));
    }
    static PropManager& Manager() { return Visitor::PropMgr(); }
    static bool Flag(const std::string& id) { return Visitor::MiniGame().IsUnlock(id); }

    /// A prop of the scene, woken at once and started at the next frame.
    template <typename T = Prop>
    Engine::Ref<T> Place(const std::string& name, const std::string& propID, const std::string& require) {
        auto holder = Object(name);
        holder->SetPosition({2, -1, 0});
        // The holder stays inactive until the rest is in place, so the prop wakes with its id, its
        // requirement and its icon child present. Whatever a test sets on the returned prop comes
        // after waking but before the first frame.
        holder->SetActive(false);
        auto prop = holder->AddComponent<T>();
        prop->propID = propID;
        prop->requireGameUnlocked = require;
        Object("Icon", holder)->AddComponent<Engine::SpriteRenderer>();
        holder->SetActive(true);
        return prop;
    }
    /// The prop in the backpack and in hand.
    void Hold(const std::string& propID) {
        // The pick-up comes first so that the prop is in the backpack when it is put in hand.
        Manager().PickUpProp({glm::vec3(0), propID});
        Manager().HoldProp(propID);
    }
    static void Tap(Clickable& clickable) { clickable.OnPointerDown(Engine::PointerEvent{}); }
};

TEST_F(Props, APickUpRecordsThePickAndItsPendingHandOverInOneWriteAndPostsWhereThePropLay) {
    auto apple = Place("Apple", "13", "None");
    apple->destroyDelay = 0.5f;
    apple->pickUpSprite = std::make_shared<Engine::Sprite>();
    auto stamp = Place("Stamp", "14", "None");
    Frames();
    ASSERT_TRUE(apple->Owner().ActiveSelf());

    const int before = writes;
    Tap(*apple);
    // A single write means that no file on disk holds the pick without its pending hand-over.
    EXPECT_EQ(writes, before + 1);
    const std::string saved = Read(DataFile("savedata"));
    EXPECT_THAT(saved, HasSubstr(R"("Prop_Pending":"13")"));
    // The record is itself JSON text stored as a string value, hence the escaped quotes inside the
    // outer ones.
    EXPECT_THAT(saved, HasSubstr(R"("Prop_Savedata":"{\"13\":true}")"));
    EXPECT_THAT(picked, ElementsAre("13 at 2,-1"));
    EXPECT_THAT(infos, Contains("获取13  Apple"));
    EXPECT_TRUE(Manager().HasPropPickUp);
    EXPECT_EQ(apple->_icon->GetSprite(), apple->pickUpSprite);

    Tap(*apple);
    // HasPropPickUp is still true from the first tap, so neither the apple nor the untouched stamp
    // adds a pick or a record.
    Tap(*stamp);
    EXPECT_EQ(picked.size(), 1u) << "no second pick while the first is presented";
    EXPECT_FALSE(Manager().HavePickedProp("14"));
    // Frames are 0.1 s long: after three, 0.3 s of the 0.5 s delay have passed; four more bring it
    // to 0.7 s and the apple is gone.
    Frames(3);
    EXPECT_TRUE(apple.Exists() && apple) << "it stays for its delay";
    Frames(4);
    EXPECT_FALSE(apple);

    // With the flag cleared by hand, the stamp that was refused before can be picked. Place puts
    // its props at the same spot, so the position matches the apple's.
    Manager().HasPropPickUp = false;
    Tap(*stamp);
    EXPECT_THAT(picked, ElementsAre("13 at 2,-1", "14 at 2,-1"));
}

TEST_F(Props, APropShowsOnItsFlagAndNeverOnceTheChapterPickedIt) {
    auto plain = Place("Plain", "12", "None");
    auto unset = Place("Unset", "12", "");
    auto waiting = Place("Waiting", "13", "P3_getPill");
    // Built by hand because Place activates its holder before returning, and manageSelf should
    // already be off when this prop wakes.
    auto holder = Object("Stubborn");
    holder->SetActive(false);
    auto stubborn = holder->AddComponent<Prop>();
    stubborn->propID = "13";
    stubborn->requireGameUnlocked = "P3_getPill";
    stubborn->manageSelf = false;
    holder->SetActive(true);
    Frames();
    EXPECT_TRUE(plain->Owner().ActiveSelf());
    EXPECT_FALSE(unset->Owner().ActiveSelf()) << "the empty requirement is never met";
    EXPECT_FALSE(waiting->Owner().ActiveSelf());

    Unlock("P3_getPill");
    EXPECT_TRUE(waiting->Owner().ActiveSelf()) << "shown at once";
    EXPECT_FALSE(stubborn->Owner().ActiveSelf()) << "a prop that does not manage itself waits for the next visit";
    // A new prop that starts with the flag already set is how a later visit looks.
    auto nextVisit = Place("NextVisit", "13", "P3_getPill");
    Frames();
    EXPECT_TRUE(nextVisit->Owner().ActiveSelf());

    // The pick is recorded straight in the manager, without a tap, so the new prop has only the
    // record to go by when it starts.
    Manager().RecordPick("12");
    auto again = Place("Again", "12", "None");
    Frames();
    Frames();
    EXPECT_FALSE(again) << "a prop picked in the chapter is gone on every later visit";
}

TEST_F(Props, APropThatSeveralObjectsGiveIsGoneOnceItsOwnFlagIsSet) {
    // The three objects share prop 12 and differ in their own flag; that flag, not the shared
    // record of the pick, decides which of them goes.
    auto first = Place<CanMultipleReceiveProp>("First", "12", "None");
    first->selfGameID = "P2_giveStamp";
    auto second = Place<CanMultipleReceiveProp>("Second", "12", "None");
    second->selfGameID = "P2_giveApple";
    auto unnamed = Place<CanMultipleReceiveProp>("Unnamed", "12", "None");
    unnamed->selfGameID = "None";
    first->destroyDelay = 0.5f;
    first->onDestroyPropTriggers = {Trigger("gone")};
    Frames();
    const int before = writes;
    Tap(*first);
    EXPECT_TRUE(Flag("P2_giveStamp"));
    EXPECT_EQ(writes, before + 1) << "the pick and its own flag in one write";
    // Passing the literal name "None" checks that the unnamed object takes it as having no flag,
    // not as a flag that may come true.
    Unlock("None");
    Frames();
    EXPECT_TRUE(first) << "its own flag, set by the pick, does not cut its stay short";
    // With the frame above this makes 0.6 s, past the 0.5 s delay.
    Frames(5);
    EXPECT_FALSE(first);
    EXPECT_THAT(Heard(), ElementsAre("gone on")) << "its removal is told once";
    EXPECT_TRUE(second) << "the picked-prop record does not hide it";
    EXPECT_TRUE(unnamed) << "a flag of \"None\" never removes it";
}

TEST_F(Props, AUseAreaCountsTheRightPropOnlyAndSucceedsOnlyWhenItNewlySetsItsFlag) {
    auto doorObject = Object("Door");
    doorObject->SetActive(false);
    auto door = doorObject->AddComponent<NormalDoor>();
    door->DoorID = "P2";
    // The door waits for the same flag that the area sets, so one successful use also opens the
    // door and changes its saved state.
    door->unlockByMiniGame = "P2_giveApple";
    doorObject->SetActive(true);
    auto area = Object("Postman")->AddComponent<PropUseArea>();
    area->requirePropID = "12";
    area->unlockMiniGame = "P2_giveApple";
    // Hiding is switched off so that the area stays active for the last use, made when its flag is
    // already set.
    area->hideIfGameUnlocked = false;
    Frames();

    Hold("13");
    // Taken after Hold, so that saving the pick-up is not counted as part of the use.
    const int before = writes;
    EXPECT_FALSE(area->TryUseProp()) << "the wrong prop";
    EXPECT_EQ(writes, before);
    EXPECT_TRUE(Manager().ContainsPropInBackpack("13"));

    Hold("12");
    const int held = writes;
    EXPECT_TRUE(area->TryUseProp());
    EXPECT_EQ(writes, held + 1) << "the spent prop, the flag and the door reach the disk in one write";
    EXPECT_FALSE(Manager().ContainsPropInBackpack("12"));
    EXPECT_TRUE(Flag("P2_giveApple"));
    EXPECT_EQ(door->doorState, Door::EDoorState::Opened);
    const std::string saved = Read(DataFile("savedata"));
    EXPECT_THAT(saved, HasSubstr(R"("Doors_Savedata":"{\"P2\":2}")"));
    EXPECT_THAT(saved, HasSubstr(R"(\"P2_giveApple\":true)"));

    // Prop 12 has a UsageCount of 1 in the fixture's table, so one counted use removes it from the
    // backpack. For the right prop the result tells whether the flag was newly set; the prop is
    // spent in both cases.
    Hold("12");
    EXPECT_FALSE(area->TryUseProp()) << "its flag is set already";
    EXPECT_FALSE(Manager().ContainsPropInBackpack("12")) << "but the use was counted";
}

TEST_F(Props, AnAreaHidesOnceItsFlagIsSetNowOrOnALaterVisit) {
    auto area = Object("Vase")->AddComponent<PropUseArea>();
    area->requirePropID = "12";
    area->unlockMiniGame = "P3_1_plantFlowers";
    auto many = Object("Shelf")->AddComponent<MultiplePropUseArea>();
    // Each pair is a prop id and the flag it sets. The area stays until both flags are set: after
    // P3_1_breakBottle alone it is still active, and P3_UseChalk then hides it.
    many->propInfos = {{"12", "P3_1_breakBottle"}, {"14", "P3_UseChalk"}};
    auto none = Object("Nothing")->AddComponent<MultiplePropUseArea>();
    Frames();
    EXPECT_TRUE(area->Owner().ActiveSelf());
    EXPECT_FALSE(none->Owner().ActiveSelf()) << "nothing to unlock";
    // No frame runs between the unlock and the check, so the area must hide within the Unlock
    // call.
    Unlock("P3_1_plantFlowers");
    EXPECT_FALSE(area->Owner().ActiveSelf());
    Unlock("P3_1_breakBottle");
    EXPECT_TRUE(many->Owner().ActiveSelf());
    Unlock("P3_UseChalk");
    EXPECT_FALSE(many->Owner().ActiveSelf());
}

TEST_F(Props, AnAreaOfSeveralPropsTakesTheFirstAcceptedAndOneOfNoneUnlocksNothing) {
    auto area = Object("Shelf")->AddComponent<MultiplePropUseArea>();
    // Prop 14 is accepted although its flag is "None": the use succeeds and spends the prop, but
    // sets neither a flag of that name nor the first pair's flag.
    area->propInfos = {{"12", "P3_1_breakBottle"}, {"14", "None"}};
    Frames();
    Hold("13");
    EXPECT_FALSE(area->TryUseProp());
    Hold("14");
    EXPECT_TRUE(area->TryUseProp());
    EXPECT_FALSE(Flag("P3_1_breakBottle"));
    EXPECT_FALSE(Flag("None"));
    EXPECT_FALSE(Manager().ContainsPropInBackpack("14"));
}

TEST_F(Props, ASequenceUnlocksOneFlagPerUseInOrderAndRefusesOnceAllAreSet) {
    auto area = Object("Windows")->AddComponent<SequenceUnlockPropUseArea>();
    // These are the accepted props, not partners of the flags by position: 14 is used first below,
    // then 12, and both uses succeed.
    area->requirePropID = {"12", "14"};
    area->unlockMiniGameSequence = {"P6_1_clickWindow1", "P6_1_clickWindow2"};
    area->hideIfGameUnlocked = false;
    Frames();
    // The index points at the next flag to unlock: 0 while none is set, -1 once both are.
    EXPECT_EQ(area->GetCurrentGameIndex(), 0);
    Hold("14");
    EXPECT_TRUE(area->TryUseProp());
    Hold("12");
    EXPECT_TRUE(area->TryUseProp());
    EXPECT_TRUE(Flag("P6_1_clickWindow1") && Flag("P6_1_clickWindow2"));
    EXPECT_EQ(area->GetCurrentGameIndex(), -1);
    EXPECT_TRUE(area->Owner().ActiveSelf());
    Hold("14");
    EXPECT_FALSE(area->TryUseProp());
    EXPECT_THAT(errors, Contains("SequenceUnlockPropUseArea: 游戏都已解锁却还能使用道具14，检测游戏逻辑"));
}

TEST_F(Props, TheFifthEyeGivesTheStarOnceAndTheFirstRecordsItsNote) {
    Manager().PickUpProp({glm::vec3(0), "66"});
    std::vector<Engine::Ref<BrightcragEye>> eyes;
    for (const char* flag : {"B_brightcragEye_B2", "B_brightcragEye_B4", "B_brightcragEye_B6", "B_brightcragEye_B7",
                             "B_brightcragEye_B9"}) {
        auto eye = Object(flag)->AddComponent<BrightcragEye>();
        eye->eyeGameId = flag;
        eyes.push_back(eye);
    }
    eyes[0]->Unlock();
    EXPECT_TRUE(Visitor::Note().IsContainsNote("39"));
    EXPECT_FALSE(Visitor::Note().IsTriggered("39")) << "found, not read";
    // Eyes 1 to 3 bring the count to four, one short of the star, so no pick may have been posted
    // yet.
    for (size_t i = 1; i < 4; ++i) {
        eyes[i]->Unlock();
    }
    EXPECT_THAT(picked, IsEmpty());
    const int before = writes;
    eyes[4]->Unlock();
    EXPECT_THAT(picked, ElementsAre("67 at 0,0"));
    EXPECT_FALSE(Manager().ContainsPropInBackpack("66")) << "the eyes took their prop";
    EXPECT_EQ(writes, before + 1);

    // The star is put in the backpack by hand before the eye is unlocked again. PickUpProp posts
    // no pick of its own, so the count stays at 1 after both calls.
    Manager().PickUpProp({glm::vec3(0), "67"});
    eyes[4]->Unlock();
    EXPECT_EQ(picked.size(), 1u) << "once the star is in the backpack, nothing more";
}

TEST_F(Props, ANewNoteIsAddedWhenItsSceneStartsUnlessTheChapterHasIt) {
    // Note 7 is marked as read before the objects start, so its NewNote must leave the entry as it
    // is; note 8 is unknown and is added unread.
    Visitor::Note().OnTriggered("7", true);
    Object("Letter")->AddComponent<NewNote>()->noteID = "7";
    Object("Card")->AddComponent<NewNote>()->noteID = "8";
    Frames();
    EXPECT_TRUE(Visitor::Note().IsTriggered("7")) << "a read note stays read";
    EXPECT_TRUE(Visitor::Note().IsContainsNote("8"));
    EXPECT_FALSE(Visitor::Note().IsTriggered("8"));
}

} // namespace
