/*
 * Checks the flags of mini-games from the manager down to the save file. The `Flags` fixture logs
 * in, registers the flag and input records, then counts successful saves and lists the ids posted
 * on unlock. The tests compare the manager's answers with those counts and with the exact text on
 * disk. Later tests put two small games, `Riddle` and `Notebook`, on scene objects to see when a
 * game unlocks, loads and saves.
 */
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/EventCenter.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/EMiniGame.h"
#include "game/core/progress/MiniGame.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/MiniGameSaveData.h"
#include "tests/game/support/GameFixture.h"

#include <any>

using namespace Quarrow;
using OrlimGame::Visitor;
using testing::ElementsAre;

namespace {

/// A puzzle solved when told so.
class Riddle : public MiniGame {
public:
    bool solved = false;
    // Counts the calls of `OnUnlock`, so a second unlock of the same game shows up as 2.
    int unlocks = 0;

protected:
    bool CanUnlock() override { return solved; }
    void OnUnlock() override { ++unlocks; }
};

/// Keeps one word as its input.
class Notebook : public SavableMiniGame {
public:
    std::string word;
    // Each text handed over on loading, in order; a second load would show as a second entry.
    std::vector<std::string> loaded;

    std::string SaveKey() const override { return "Notebook_Input"; }

protected:
    bool CanUnlock() override { return false; }
    void OnLoadSaveData(const std::string& text) override {
        loaded.push_back(text);
        word = text;
    }
    // Whatever `word` holds when the game is switched off is what goes into the input record.
    std::string GetSaveContent() override { return word; }
};

struct Flags : Testing::GameFixture {
    std::vector<std::string> posted;
    int writes = 0;

    Flags() {
        // The login and the registrations come before the handlers below, so a save or post made
        // by them is not counted.
        Login();
        auto store = Saves().Default();
        store->RegisterSubData(MiniGameSaveData::Shared());
        store->RegisterSubData(MiniGameInputSaveData::Shared());
        store->OnSaveSuccessHandle += [this](const std::string&) { ++writes; };
        Visitor::EventCenter().AddListener(EventConst::OnMiniGameUnlock,
                                           OrlimGame::EventHandle<OrlimGame::AnyValue>([this](OrlimGame::AnyValue id) {
                                               posted.push_back(std::any_cast<std::string>(id));
                                           }));
    }
    static MiniGameManager& Manager() { return Visitor::MiniGame(); }
};

// `TryUnlock` is the guarded call and `Unlock` the unconditional one. Three calls with the same
// id, of which the guarded repeat is refused, leave two writes and two posts.
TEST_F(Flags, TryUnlockRefusesTheEmptyIdAndASetFlagWhileUnlockSavesAndPostsEveryTime) {
    EXPECT_FALSE(Manager().TryUnlock(""));
    EXPECT_FALSE(Manager().IsUnlock(""));
    EXPECT_TRUE(Manager().TryUnlock("P2_giveApple"));
    EXPECT_TRUE(Manager().IsUnlock("P2_giveApple"));
    EXPECT_EQ(writes, 1);
    // A registered record is written even when it is empty, hence the "{}" of the inputs.
    EXPECT_EQ(Read(DataFile("savedata")),
              R"({"MiniGame_Savedata":"{\"P2_giveApple\":true}","MiniGameInput_Savedata":"{}"})");

    EXPECT_FALSE(Manager().TryUnlock("P2_giveApple"));
    EXPECT_EQ(writes, 1) << "a refused unlock saves nothing";
    Manager().Unlock("P2_giveApple");
    EXPECT_EQ(writes, 2) << "a plain unlock of a set flag saves and posts again";
    EXPECT_THAT(posted, ElementsAre("P2_giveApple", "P2_giveApple"));

    // Locking keeps the id in the record with the value false instead of removing it, and a second
    // lock is refused because the flag is already down.
    EXPECT_TRUE(Manager().TryLock("P2_giveApple"));
    EXPECT_FALSE(Manager().IsUnlock("P2_giveApple"));
    EXPECT_FALSE(Manager().TryLock("P2_giveApple"));
    EXPECT_EQ(Read(DataFile("savedata")),
              R"({"MiniGame_Savedata":"{\"P2_giveApple\":false}","MiniGameInput_Savedata":"{}"})");
}

TEST_F(Flags, WhatTheListenersOfAnUnlockSaveReachesTheDiskInTheSameWrite) {
    Visitor::EventCenter().AddListener(EventConst::OnMiniGameUnlock,
                                       OrlimGame::EventHandle<OrlimGame::AnyValue>([](OrlimGame::AnyValue) {
                                           // A door opening in answer saves its own state at once.
                                           Saves().Default()->SetString("Doors_Savedata", "{\"P2\":1}");
                                           // This save is asked for while the unlock is still
                                           // being posted. It must not write a file of its own:
                                           // one write has to hold both flag and door, so the disk
                                           // never has one without the other.
                                           Saves().Default()->SaveDataNow();
                                       }));
    Manager().Unlock("P2_dorrGame");
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(
        Read(DataFile("savedata")),
        R"({"Doors_Savedata":"{\"P2\":1}","MiniGame_Savedata":"{\"P2_dorrGame\":true}","MiniGameInput_Savedata":"{}"})");
}

TEST_F(Flags, DeletedDataClearEveryFlagAndAnUnreadableRecordStartsEmpty) {
    Manager().Unlock("B6_doorGame");
    Saves().Default()->DeleteAll();
    EXPECT_FALSE(Manager().IsUnlock("B6_doorGame"));

    // The outer text is valid JSON and only the record inside it is broken, so the failure belongs
    // to that record: it logs an error and holds no flags.
    Saves().Default()->ForceLoadData(R"({"MiniGame_Savedata":"{not json"})");
    EXPECT_FALSE(Manager().IsUnlock("B6_doorGame"));
    EXPECT_FALSE(errors.empty());
}

TEST_F(Flags, AMiniGameUnlocksOnceWhenSolvedAndItsInputIsKeptFromItsFirstFrame) {
    auto scene = app.GetWorld().CreateScene("Room");
    auto panel = app.GetWorld().CreateObject("Panel", scene);
    auto riddle = panel->AddComponent<Riddle>();
    riddle->miniGameID = "P2_dorrGame";
    riddle->backToLevel = "None";
    auto notebook = panel->AddComponent<Notebook>();
    notebook->miniGameID = "D1_doorGame";
    // Stored before the first frame because the game loads its input there, and only once.
    MiniGameInputSaveData::Shared()->SetData("Notebook_Input", "4271");

    app.Frame(0.1f);
    EXPECT_THAT(notebook->loaded, ElementsAre("4271"));
    riddle->CheckCanUnlock();
    EXPECT_EQ(riddle->unlocks, 0);
    riddle->solved = true;
    // Called twice while solved: the first call sets the flag and runs `OnUnlock`, the second
    // finds the flag set and leaves the count at 1.
    riddle->CheckCanUnlock();
    riddle->CheckCanUnlock();
    EXPECT_EQ(riddle->unlocks, 1) << "a solved game unlocks its flag once";
    EXPECT_TRUE(Manager().IsUnlock("P2_dorrGame"));

    notebook->word = "4272";
    // Switching the panel off is what saves the changed word; no explicit save is called.
    panel->SetActive(false);
    EXPECT_EQ(MiniGameInputSaveData::Shared()->GetData("Notebook_Input", ""), "4272");
}

TEST_F(Flags, AGameSwitchedOffBeforeItsFirstFrameSavesNothingAndAnEmptyIdIsLogged) {
    auto scene = app.GetWorld().CreateScene("Room");
    auto panel = app.GetWorld().CreateObject("Panel", scene);
    auto notebook = panel->AddComponent<Notebook>();
    // The id is checked as the component is added to an active object, before the caller can set
    // the field. No frame has run at this point.
    EXPECT_THAT(errors, ElementsAre("请设置正确的MiniGameID"));
    notebook->word = "lost";
    // With no frame run, the game has not loaded its input yet. Saving now would replace a stored
    // input with whatever the game happens to hold, so the key must stay absent and the default
    // come back.
    panel->SetActive(false);
    EXPECT_EQ(MiniGameInputSaveData::Shared()->GetData("Notebook_Input", "none"), "none");
}

TEST_F(Flags, UnlockGameWhenEnableSetsTheFlagFromTheSecondSwitchOn) {
    auto scene = app.GetWorld().CreateScene("Room");
    auto holder = app.GetWorld().CreateObject("Holder", scene);
    // The holder is already active, so its first switch-on happens here, before the child exists.
    holder->AddComponent<UnlockGameWhenEnable>();
    auto child = app.GetWorld().CreateObject("Game", scene);
    child->SetParent(holder);
    child->AddComponent<Riddle>()->miniGameID = "M2_gitaGame";
    EXPECT_FALSE(Manager().IsUnlock("M2_gitaGame"));
    holder->SetActive(false);
    // The riddle is still unsolved, so the flag set here comes from the holder being switched on
    // and not from `CanUnlock`.
    holder->SetActive(true);
    EXPECT_TRUE(Manager().IsUnlock("M2_gitaGame"));
}

TEST(FlagNames, AreTheEnumerationsMembers) {
    EXPECT_TRUE(IsMiniGameName("P2_dorrGame"));
    EXPECT_TRUE(IsMiniGameName("FirstGetBook_cindermoor"));
    // Names are matched letter for letter, so the spelling in the enumeration is the one that ids
    // must use.
    EXPECT_FALSE(IsMiniGameName("P2_doorGame"));
    // Pins the number of members; adding or removing one means changing this number too.
    EXPECT_EQ(DescribeEnum(EMiniGame{}).size(), 223u);
}

} // namespace
