/*
 * These tests walk the game through its flows, from login and menu to title, play and tutorial,
 * and check the current flow, the loaded scene and what the save records hold. The login flow
 * registers the records, so Enter passes through it before the menu and before a test touches a
 * slot or a level. A change of flow takes effect at once, while its scene needs some frames to
 * load, which is why scene checks follow Frames(3) and flow checks need not.
 */
#include "framework/core/logic/LogicManager.h"
#include "framework/data/localization/LocalizationManager.h"
#include "framework/data/login/LoginFlow.h"
#include "framework/data/save/SaveDataManager.h"
#include "framework/data/save/SaveSlotManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/GameFlows.h"
#include "game/core/flow/LevelMap.h"
#include "game/core/flow/SaveRecords.h"
#include "game/core/progress/PropManager.h"
#include "game/core/progress/PropSaveData.h"
#include "game/interface/screens/CardSaveData.h"
#include "tests/game/flow/LevelFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;

namespace {

struct GameFlows : Testing::LevelFixture {
    GameFlows() {
        // Only these names count as scenes, so a saved level outside the list, such as
        // "Level_P77", is one that cannot be loaded.
        Scenes({{"MenuScene", ""}, {"Empty", ""}, {"Level_P0", ""}, {"Level_P1", ""}, {"Level_P2", ""}});
        Pack("Config/Prop.csv", "ID,NameKey,UIIcon,UsageCount,DescKey\nRope,1002,rope,3,2002\n");
        resources->AddFolder(root / "pack");
        Visitor::SetLoginFlow(OrlimGame::LoginFlow::SmartLoginFlow());
        Visitor::SetGameController(std::make_shared<GameController>());
    }
    void Enter() {
        Visitor::Flow().Change<FlowLogin>();
        Visitor::Flow().Change<FlowMenu>();
        Frames(3);
    }
    template <typename T>
    static bool IsCurrent() {
        // The cast also accepts a class derived from T, and it gives false when no flow is
        // current.
        return std::dynamic_pointer_cast<T>(Visitor::Flow().Current()) != nullptr;
    }
    static GameController& Game() { return *Visitor::GameController(); }
    // This is the level in the save record, which can differ from the loaded scene: the title
    // shows "Empty" while the record already names the level to come.
    static std::string Level() { return LevelMapSaveData::Shared()->CurrentLevel(); }
};

TEST_F(GameFlows, TheLoginRegistersTheChaptersRecordsInOrderAndTheMenuLoadsItsScene) {
    Enter();
    EXPECT_TRUE(IsCurrent<FlowMenu>());
    EXPECT_EQ(ActiveScene(), "MenuScene");
    EXPECT_TRUE(OrlimGame::LocalizationManager::Instance().IsInit());
    // The records are written out so that their order can be read from the file; the pattern must
    // match the whole text, so a record missing or out of its place fails the test.
    Saves().Default()->SaveDataNow();
    EXPECT_THAT(Read(DataFile("savedata")),
                testing::MatchesRegex(R"(\{"Doors_Savedata":.*,"MiniGame_Savedata":.*,"Prop_Savedata":.*,)"
                                      R"("PropBackpack_Savedata":.*,"Anim_Savedata":.*,"LevelMap_Savedata":.*,)"
                                      R"("MiniGameInput_Savedata":.*,"Puzzle_Savedata":.*,"Note_Savedata":.*,)"
                                      R"("Achievement_Schedule":.*\})"));
    Saves().Global()->SaveDataNow();
    EXPECT_THAT(Read(DataFile("settings")), testing::HasSubstr(R"("JigsawGame_SaveData":"0")"));
    EXPECT_THAT(Read(DataFile("settings")), testing::HasSubstr("\"CurrentBookPage_SaveData\""));
}

TEST_F(GameFlows, AFailedLoginStillInitialisesTheTexts) {
    // Broken JSON in the settings makes the login fail, and it has to be in place before Enter
    // runs the login.
    Write(DataFile("settings"), "{not json");
    Enter();
    EXPECT_THAT(errors, testing::Contains(testing::StartsWith("登录失败：")));
    EXPECT_TRUE(OrlimGame::LocalizationManager::Instance().IsInit());
    EXPECT_TRUE(IsCurrent<FlowMenu>());
}

TEST_F(GameFlows, ANewGameStartsFromTheTitleInThreeChaptersAndInPlayInDawnmere) {
    Enter();
    Game().StartNewGame("Level_P2", "dawnmere");
    EXPECT_TRUE(IsCurrent<FlowMainGame>());
    Frames(3);
    EXPECT_EQ(ActiveScene(), "Level_P2");
    EXPECT_EQ(Game().CurrentSlotDataId(), "dawnmere");
    EXPECT_TRUE(CardSaveData::Shared()->IsCanContinue("dawnmere"));
    EXPECT_TRUE(std::filesystem::exists(DataFile("savedata_dawnmere")));
    EXPECT_THAT(Read(DataFile("savedata")), testing::HasSubstr(R"("contains_game":)"));
    // The level's record is stored as a JSON string inside the JSON file, hence the escaped quotes
    // in the searched text.
    EXPECT_THAT(Read(DataFile("savedata")), testing::HasSubstr(R"(\"currentLevel\":\"Level_P2\")"));

    Visitor::Flow().Change<FlowMenu>();
    // The game just started left "dawnmere" as the current slot, so this is a real change and is
    // reported as one.
    EXPECT_EQ(Game().ChangeSlot("amberveil"), GameController::SlotChange::Changed);
    Game().StartNewGame("Level_P1", "amberveil");
    EXPECT_TRUE(IsCurrent<FlowStartTitle>());
    Frames(3);
    EXPECT_EQ(ActiveScene(), "Empty");
    EXPECT_EQ(Level(), "Level_P1");
}

TEST_F(GameFlows, ContinueResumesTheSavedSceneOrTheTitleAndRefusesANameThatIsNoScene) {
    Enter();
    Game().StartNewGame("Level_P2", "dawnmere");
    Visitor::Flow().Change<FlowMenu>();
    Game().ContinueGame();
    EXPECT_TRUE(IsCurrent<FlowMainGame>());

    Visitor::Flow().Change<FlowMenu>();
    // An empty level name means that no level has been reached yet, so continuing leads to the
    // title and not into play.
    LevelMapSaveData::Shared()->SetCurrentLevel("");
    Game().ContinueGame();
    EXPECT_TRUE(IsCurrent<FlowStartTitle>());

    // The names fail in different ways: one climbs out of its folder, one is a path that ends in a
    // real scene's name, and one is well formed but not among the scenes. Each must leave the menu
    // current and log a single error, which is why the errors are cleared on every pass.
    for (const std::string name : {"../x", "Scenes/Level_P1", "Level_P77"}) {
        Visitor::Flow().Change<FlowMenu>();
        LevelMapSaveData::Shared()->SetCurrentLevel(name);
        errors.clear();
        Game().ContinueGame();
        EXPECT_TRUE(IsCurrent<FlowMenu>()) << name;
        EXPECT_EQ(errors.size(), 1u) << name;
    }
}

TEST_F(GameFlows, PlayBeginsAtTheFirstLevelAndHandsOverWhatIsPendingWhileTheTutorialForgetsTheLevel) {
    Enter();
    EXPECT_EQ(Game().ChangeSlot("amberveil"), GameController::SlotChange::Changed);
    auto& props = Visitor::PropMgr();
    // The pick is only pending at this point. Entering play moves it into the backpack, resets the
    // flag and deletes the pending key, so the same prop is not handed over a second time.
    props.RecordPick("Rope");
    props.HasPropPickUp = true;
    // Without a saved level play begins in "Level_P1"; "Level_P0" belongs to the tutorial.
    LevelMapSaveData::Shared()->SetCurrentLevel("");
    Visitor::Flow().Change<FlowMainGame>();
    Frames(3);
    EXPECT_EQ(ActiveScene(), "Level_P1");
    EXPECT_FALSE(props.HasPropPickUp);
    EXPECT_TRUE(props.ContainsPropInBackpack("Rope"));
    EXPECT_FALSE(Saves().Default()->HasKey(PropManager::PendingKey));

    LevelMapSaveData::Shared()->SetCurrentLevel("Level_P2");
    props.HasPropPickUp = true;
    Visitor::Flow().Change<FlowTeach>();
    // The tutorial has already emptied the record here, before any frame has run and while its
    // scene is still to load.
    EXPECT_EQ(Level(), "");
    EXPECT_FALSE(props.HasPropPickUp);
    Frames(3);
    EXPECT_EQ(ActiveScene(), "Level_P0");
}

TEST_F(GameFlows, TheSceneTitleTakesItsSceneWhileItsSceneLoadsAndOnlyWhileItIsCurrent) {
    Enter();
    Visitor::SetLogic(std::make_shared<OrlimGame::LogicManager>());
    const auto post = [](const char* scene) {
        Visitor::EventCenter().PostEvent(EventConst::ShowMaskFlow, std::vector<std::string>{"", ""},
                                         std::string(scene));
    };
    Visitor::Flow().Change<FlowMask>();
    // The event comes before any frame has run, while the title's own scene is still loading. The
    // name goes into the save record, and "Empty" is loaded all the same.
    post("Level_P2");
    EXPECT_EQ(Level(), "Level_P2");
    Frames(3);
    EXPECT_EQ(ActiveScene(), "Empty");

    Visitor::Flow().Change<FlowMenu>();
    // The menu is current now, so the title must ignore this event and the record keeps
    // "Level_P2".
    post("Level_P3");
    EXPECT_EQ(Level(), "Level_P2");
}

} // namespace
