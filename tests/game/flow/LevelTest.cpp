/*
 * Level loading is driven here frame by frame over two small packed scenes, and checked for the
 * order in which the fade, the scene's start, the caller's action and the camera's zoom come.
 * Callbacks write to one journal, and a noted action adds how many fades had been asked for by
 * then, which ties the two lists together. The other tests cover scene names, the level map's
 * saved record and the chapter title table.
 */
#include "engine/render/Camera.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/ELevel.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/LevelMap.h"
#include "game/core/flow/LevelTitleManagerCfg.h"
#include "game/core/utility/GameUtility.h"
#include "tests/game/flow/LevelFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;
using testing::ElementsAre;

namespace {

struct Levels : Testing::LevelFixture {
    std::vector<std::string> journal;

    Levels() {
        // Hall holds no level map object, so loading it enters no level; Room carries Level_P2 and
        // adds an EnterLevel entry on each load.
        Scenes(
            {{"Hall", ""}, {"Room", "- name: Map\n  components: [Quarrow.LevelMapObject: {levelName: Level_P2}]\n"}});
        GameUtility::SetCameraPreferredOrthoSize(5.4f);
        fades.clear();
        Visitor::EventCenter().AddListener(
            EventConst::EnterLevel, OrlimGame::EventHandle<EnterLevelArgs>([this](EnterLevelArgs args) {
                journal.push_back(args.levelName + (args.isFirstEnter ? " first" : " again"));
            }));
    }
    LoadSceneArgs Note(const std::string& text) {
        // The count is read when the action runs, not when it is made: 1 means that only the fade
        // to dark had been asked for.
        return LoadSceneArgs([this, text] { journal.push_back(text + " with fades " + std::to_string(fades.size())); });
    }
    float CameraSize() { return Visitor::SceneCamera()->OrthographicSize(); }
};

TEST_F(Levels, ALoadFadesRunsTheActionBeforeFadingBackAndZoomsFromTheSizeOfItsKind) {
    for (bool isLToSLoad : {false, true}) {
        fades.clear();
        journal.clear();
        Visitor::Level()->LoadScene("Hall", Note("shown"), isLToSLoad);
        EXPECT_THAT(fades, ElementsAre("dark"));
        // Stops at the frame that asks for the fade back, so that the camera size below is read
        // while the zoom has hardly begun; five frames cap the wait.
        for (int frame = 0; frame < 5 && fades.size() < 2; ++frame) {
            Frames(1);
        }
        EXPECT_EQ(ActiveScene(), "Hall");
        EXPECT_THAT(journal, ElementsAre("shown with fades 1")) << "the view comes before the fade back";
        EXPECT_THAT(fades, ElementsAre("dark", "light"));
        // Just begun: only a zoom from 12.1 is still above 7.1.
        EXPECT_GT(CameraSize(), isLToSLoad ? 7.1f : 5.4f);
        EXPECT_LE(CameraSize(), isLToSLoad ? 12.1f : 7.1f);
        // Six frames of 0.1 s outlast the zoom, which ends at the preferred size set in the
        // constructor.
        Frames(6);
        EXPECT_FLOAT_EQ(CameraSize(), 5.4f);
    }
    // The journal still holds the second round's entry, so a rerun of that action would show up as
    // one more.
    Visitor::Level()->LoadScene("Room");
    Frames(3);
    EXPECT_THAT(journal, ElementsAre("shown with fades 1", "Level_P2 first"))
        << "a load without a parameter runs no old action";
}

TEST_F(Levels, ANewerRequestSupersedesTheLoadUnderWayAndAFailureFadesBackWithoutTheAction) {
    Visitor::Level()->LoadScene("Hall", Note("hall"));
    // No frame runs between the two requests, so Hall's action is dropped, yet both have asked for
    // a fade: hence the 2 in Room's entry.
    Visitor::Level()->LoadScene("Room", Note("room"));
    Frames(4);
    EXPECT_EQ(ActiveScene(), "Room");
    EXPECT_THAT(journal, ElementsAre("Level_P2 first", "room with fades 2")) << "the scene starts before the action";

    fades.clear();
    Visitor::Level()->LoadScene("../Hall", Note("lost"));
    Frames(3);
    EXPECT_EQ(ActiveScene(), "Room");
    EXPECT_THAT(fades, ElementsAre("dark", "light")) << "the screen does not stay dark";
    ASSERT_FALSE(infos.empty());
    EXPECT_THAT(infos.back(), testing::StartsWith("关卡加载失败: "));
    // Still the two entries from Room: the action that would have noted "lost" has not run.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(Levels, OnlyBareNamesOfThePacksScenesAreScenes) {
    for (const auto& [name, known] : std::vector<std::pair<std::string, bool>>{{"Hall", true},
                                                                               {"Room", true},
                                                                               {"Scenes/Hall", false},
                                                                               {"../Hall", false},
                                                                               {"", false},
                                                                               {"Cellar", false}}) {
        EXPECT_EQ(LevelManager::HasScene(name), known) << name;
    }
    EXPECT_EQ(DefaultFirstLevel, "Level_P1");
    EXPECT_EQ(LevelName(ELevel::JigsawGameScene), "JigsawGameScene");
    EXPECT_EQ(static_cast<int>(ELevel::JigsawGameScene), 77);
}

TEST_F(Levels, TheLevelMapRecordsEachEntryOnceAndStartsOverAtTheFirstLevel) {
    Login();
    auto store = Saves().Default();
    store->RegisterSubData(LevelMapSaveData::Shared());
    auto& map = *LevelMapSaveData::Shared();
    EXPECT_EQ(map.CurrentLevel(), "") << "a fresh chapter has no current level";
    // An empty name is ignored: it reaches neither the journal nor the unlocked list.
    LevelMapManager::Instance().EnterLevel("");
    Visitor::Level()->LoadScene("Room");
    Frames(3);
    Visitor::Level()->LoadScene("Room");
    Frames(3);
    LevelMapManager::Instance().EnterLevel("Level_P3");
    EXPECT_THAT(journal, ElementsAre("Level_P2 first", "Level_P2 again", "Level_P3 first"));
    EXPECT_TRUE(LevelMapManager::Instance().IsLevelUnlock("Level_P2"));
    store->SaveDataNow();
    // The record is a JSON text kept as a string in the save file, hence the escaped quotes.
    // Level_P2 stands in it once although it was entered twice.
    EXPECT_THAT(
        Read(DataFile("savedata")),
        testing::HasSubstr(
            R"("LevelMap_Savedata":"{\"currentLevel\":\"Level_P3\",\"unlockedLevel\":[\"Level_P2\",\"Level_P3\"]}")"));

    store->DeleteAll();
    EXPECT_EQ(map.CurrentLevel(), "Level_P1");
    EXPECT_TRUE(map.Data().unlockedLevel.empty());
    // The missing field must leave the level empty, not keep the Level_P1 that DeleteAll has just
    // set.
    store->ForceLoadData(R"({"LevelMap_Savedata":"{\"unlockedLevel\":[\"Level_P2\"]}"})");
    EXPECT_EQ(map.CurrentLevel(), "") << "an older record without a current level";
    EXPECT_TRUE(map.IsLevelUnlocked("Level_P2"));
}

TEST_F(Levels, TheChapterTitleTableFindsTheTitleOfEachChaptersRowOnly) {
    Pack("Config/LevelTitleManager.csv", "SlotDataID,TitleID\namberveil,4001\ndawnmere,4003\n");
    resources->AddFolder(root / "pack");
    auto& titles = LevelTitleManagerCfg::Instance();
    EXPECT_EQ(titles.GetTitleID("dawnmere"), "4003");
    EXPECT_EQ(titles.GetTitleID("cindermoor"), std::nullopt);
    EXPECT_EQ(titles.GetTitleID(""), std::nullopt);
}

} // namespace
