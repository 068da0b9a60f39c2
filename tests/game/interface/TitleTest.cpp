/*
 * Checks the screens that pass by timer or touch: chapter title, health notice, ending, scene
 * title and tutorial. Each test stores what the screen reads, shows it or changes the flow, then
 * runs game time to just before and just after a moment of change. Where a screen leads is judged
 * by the type of the current flow. Times add up over a test, at thirty frames a second, so
 * altering one wait shifts the checks after it.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/core/GameCenter.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/ViewManager.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/data/localization/LocalizationLabel.h"
#include "framework/data/localization/LocalizationManager.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/GameFlows.h"
#include "game/core/flow/LevelMap.h"
#include "game/interface/screens/MaskTitleView.h"
#include "game/interface/screens/StartTitleView.h"
#include "game/interface/screens/TeachView.h"
#include "game/interface/screens/TimedViews.h"
#include "game/interface/windows/RollingCurtainWindow.h"
#include "tests/game/interface/ScreenFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;

namespace {

/// The shipped title screens and ending window, with the chapter in use stored as the game stores it.
struct Titles : Testing::ScreenFixture {
    Titles() {
        UseShippedPack();
        Visitor::SetGameController(std::make_shared<GameController>());
        Visitor::Localization().Init(OrlimGame::LanguageId::English, OrlimGame::LanguageId::None,
                                     OrlimGame::LanguageId::English);
    }
    // Goes to the global store directly, so any text can be set, the empty one included. It must
    // come before the screen that reads it is shown.
    static void Chapter(const std::string& key) {
        Visitor::SaveData()->Global()->SetString(GameController::CurrentSlotDataIdKey, key);
    }
    // With no current flow the cast gets a null pointer and yields null, so this and InMenu() are
    // simply false.
    static bool InMainGame() { return dynamic_cast<FlowMainGame*>(Visitor::Flow().Current().get()) != nullptr; }
    static bool InMenu() { return dynamic_cast<FlowMenu*>(Visitor::Flow().Current().get()) != nullptr; }
    static float Alpha(const OrlimGame::OrlimComponent& screen, const std::string& path) {
        return screen.GetComponent<Engine::CanvasGroup>(path)->Alpha();
    }
};

TEST_F(Titles, TheChapterTitleStandsBetweenItsFadesAndThenEveryChapterBegins) {
    for (const char* chapter : {"cindermoor", "dawnmere", ""}) {
        SCOPED_TRACE(chapter);
        Chapter(chapter);
        // The round before ended in the main game. Without this change of flow the check that the
        // game has not begun would fail from the second chapter on.
        Visitor::Flow().Change<FlowAnyScene>();
        auto title = StartTitleView::Instance();
        Visitor::View()->ChangeView(title, nullptr, {});
        Frames(2);
        const auto label = title->GetComponent<OrlimGame::LocalizationLabel>("Group/Title");
        // With no chapter in use the key is empty rather than a bare "title_", and the game must
        // begin all the same.
        EXPECT_EQ(label->key, *chapter ? std::string("title_") + chapter : std::string());
        // 2 + 27 frames make 0.97 s, past the 0.7 s of delay and fade.
        Run(0.9f);
        EXPECT_FLOAT_EQ(Alpha(*title, "Group"), 1) << "faded in after 0.2 s and 0.5 s";
        // 81 more frames make 3.67 s, just short of 3.7 s, where the three seconds end.
        Run(2.7f);
        EXPECT_FLOAT_EQ(Alpha(*title, "Group"), 1) << "it stands three seconds";
        // Now 4.27 s: the fade out has begun, but the game has not.
        Run(0.6f);
        EXPECT_LT(Alpha(*title, "Group"), 1);
        EXPECT_FALSE(InMainGame());
        Run(0.6f);
        EXPECT_TRUE(InMainGame()) << "about 4.5 s after showing";
        // The rounds share one application, so the cached title is dropped before the next chapter
        // shows its own.
        Visitor::View()->CleanCache();
    }
}

TEST_F(Titles, TheHealthNoticeGivesWayToTheMenuAfterTwoSeconds) {
    auto health = HealthView::Instance();
    Visitor::View()->ChangeView(health, nullptr, {});
    Frames(2);
    EXPECT_TRUE(Shown(*health, "HealthPrompt"));
    // 47 frames in all, or 1.57 s; the 18 that follow bring it to 2.17 s, so the two checks lie on
    // either side of the two seconds.
    Run(1.5f);
    EXPECT_FALSE(InMenu());
    Run(0.6f);
    EXPECT_TRUE(InMenu());
}

TEST_F(Titles, TheEndingTakesTouchesOnlyOnceItsPromptIsThereAndTheBackKeyActsAsATouch) {
    Chapter("amberveil");
    auto curtain = RollingCurtainWindow::Instance();
    Visitor::Window()->Open(curtain);
    Run(0.3f);
    EXPECT_GT(Alpha(*curtain, "bgFrame"), 0) << "the frame fades in first";
    EXPECT_FLOAT_EQ(Alpha(*curtain, "BackMenuView"), 0);
    EXPECT_FALSE(Shown(*curtain, "backGround"));
    // Pressed 0.3 s after opening, while backGround is still off. The window must survive this and
    // go on fading in its prompt.
    Visitor::GameCenter()->UIBack();
    Run(0.4f);
    EXPECT_TRUE(Visitor::Window()->IsOpened(curtain)) << "the back key does nothing before";
    EXPECT_GT(Alpha(*curtain, "BackMenuView"), 0);
    Run(0.5f);
    EXPECT_TRUE(Shown(*curtain, "backGround")) << "about a second after showing";
    EXPECT_EQ(curtain->GetComponent<Engine::Label>("BackMenuView/Text")->GetColor(), (Engine::Color{1, 1, 1, 1}));

    // The same key again, now that backGround is on: this time it closes the window and leads to
    // the menu.
    Visitor::GameCenter()->UIBack();
    Run(1);
    EXPECT_TRUE(InMenu());
    EXPECT_FALSE(Visitor::Window()->IsOpened(curtain));
}

TEST_F(Titles, AnotherChaptersEndingShowsItsPromptAtOnceOverNoFrame) {
    Chapter("dawnmere");
    auto curtain = RollingCurtainWindow::Instance();
    Visitor::Window()->Open(curtain);
    // At 0.6 s the prompt is already full, where amberveil's ending was still waiting to switch
    // backGround on at 0.7 s or later.
    Run(0.6f);
    EXPECT_FLOAT_EQ(Alpha(*curtain, "bgFrame"), 0);
    EXPECT_FLOAT_EQ(Alpha(*curtain, "BackMenuView"), 1);
    EXPECT_TRUE(Shown(*curtain, "backGround"));
    EXPECT_EQ(curtain->GetComponent<Engine::Label>("BackMenuView/Text")->GetColor(), (Engine::Color{0, 0, 0, 1}));
    // The ending uses the chapter's name itself as the key, without the "title_" that the chapter
    // title puts before it.
    EXPECT_EQ(curtain->GetComponent<OrlimGame::LocalizationLabel>("GameOverTitle")->key, "dawnmere");
}

TEST_F(Titles, TheSceneTitleShowsItsLinesWhenEverTheyCameAndEntersTheSceneItWasGiven) {
    // Each row leads from a line's id to a localization key, so "d_title" ends as the translation
    // of card_amberveil. The three ids given to the card fill Title, Name and Content in that
    // order.
    Pack("Config/Dialogue.csv", "id,localizationKey\nd_title,card_amberveil\nd_line,curtain_back\n");
    Reindex();
    Saves().Default()->RegisterSubData(LevelMapSaveData::Shared());
    auto card = MaskTitleView::Instance();
    // The scene is stored at once, though the card is not yet on screen; the lines are kept until
    // it is.
    card->OnMaskChange({"d_title", "", "d_line"}, "Level_P2");
    EXPECT_EQ(LevelMapSaveData::Shared()->CurrentLevel(), "Level_P2");
    Visitor::Flow().Change<FlowMask>();
    Visitor::View()->ChangeView(card, nullptr, {});
    Frames(2);
    const auto text = [&card](const char* part) {
        return card->GetComponent<Engine::Label>("Group/" + std::string(part))->Text();
    };
    const std::string title = Visitor::Localization().GetLocalization("card_amberveil").value_or("");
    // Without this a missing translation would let the comparisons below pass by matching empty
    // text with empty text.
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(text("Title"), title) << "given before the card existed";
    EXPECT_EQ(text("Name"), "");
    EXPECT_EQ(text("Content"), Visitor::Localization().GetLocalization("curtain_back").value_or(""));

    card->OnMaskChange({"d_line", "d_title", "no_such_line"}, "Level_P3");
    EXPECT_EQ(text("Title"), Visitor::Localization().GetLocalization("curtain_back").value_or("")) << "at once";
    EXPECT_EQ(text("Name"), title);
    EXPECT_EQ(text("Content"), "") << "a line without a row shows nothing";
    EXPECT_EQ(LevelMapSaveData::Shared()->CurrentLevel(), "Level_P3") << "and the scene is still stored";
    // Only the unknown id is logged as an error. The empty id in the first call just leaves its
    // label blank.
    EXPECT_EQ(errors.size(), 1u);
    errors.clear();

    // No frame passed during the second change, so this reaches 77 frames, or 2.57 s after
    // showing, with the card still up. Another second makes 3.57 s, by which time the game has
    // begun.
    Run(2.5f);
    EXPECT_FALSE(InMainGame());
    Run(1);
    EXPECT_TRUE(InMainGame());
    EXPECT_THAT(infos, testing::Contains("结束"));
}

TEST_F(Titles, TheTutorialsViewComesAtOnceWithoutWaitingForItsScene) {
    Pack("UI/TeachView.yaml", "name: TeachView\ncomponents: [RectTransform: {}, CanvasGroup: {}]\n");
    Reindex();
    Saves().Default()->RegisterSubData(LevelMapSaveData::Shared());
    // The test never changes the view itself, so it is the flow that has to bring TeachView,
    // within 15 frames.
    Visitor::Flow().Change<FlowTeach>();
    Run(0.5f);
    EXPECT_TRUE(Visitor::View()->IsCurrentView<TeachView>());
}

} // namespace
