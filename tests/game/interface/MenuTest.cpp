/*
 * Drives the menu screen headless, frame by frame, and checks its carousel of chapters. A test
 * puts state into the save stores and the game controller, shows the menu, turns it by button or
 * key, then reads back the card in front, the buttons offered, the slot in use and the current
 * level. The front chapter is picked on showing, so the state it depends on must be set before
 * Show(). The checks trace a ring, going right: amberveil, brightcrag, dawnmere, cindermoor,
 * amberveil again.
 */
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/screens/ViewManager.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/LevelMap.h"
#include "game/interface/screens/CardDragAndScale.h"
#include "game/interface/screens/CardManage.h"
#include "game/interface/screens/CardSaveData.h"
#include "game/interface/screens/MenuView.h"
#include "game/interface/screens/ViewBase.h"
#include "game/interface/windows/ConfirmWindow.h"
#include "game/interface/windows/SettingWindow.h"
#include "game/interface/windows/UIMotions.h"
#include "tests/game/interface/ScreenFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;

namespace {

/// A view that stands for wherever the player went between two visits of the menu.
class Elsewhere : public ViewBase {};

/// The shipped menu template over the stores as the login leaves them.
struct Menu : Testing::ScreenFixture {
    // Reindex() has to follow Pack(), or the resources would not know the Elsewhere template. Card
    // unlocks belong to the global store and the level map to the default one; the base
    // constructor has already logged in, so both stores can take them here.
    Menu() {
        UseShippedPack();
        Pack("UI/Elsewhere.yaml", "name: Elsewhere\ncomponents: [RectTransform: {}, CanvasGroup: {}]\n");
        Reindex();
        Saves().Global()->RegisterSubData(CardSaveData::Shared());
        Saves().Default()->RegisterSubData(LevelMapSaveData::Shared());
        Visitor::SetGameController(std::make_shared<GameController>());
    }

    // Thirty frames pass after the change of view, so a test looks at the menu once its opening
    // has settled.
    std::shared_ptr<MenuView> Show() {
        auto menu = MenuView::Instance();
        Visitor::View()->ChangeView(menu, nullptr, {});
        Run(1);
        return menu;
    }
    void Leave() {
        Visitor::View()->ChangeView(Visitor::Logic()->Instance<Elsewhere>("UI/Elsewhere", false, {}), nullptr, {});
        Run(1);
    }
    // Reads topCard unchecked, so the menu must have been shown before this is called.
    static std::string Front() { return std::string(CardDataIdName(CardManage::Instance()->topCard->cardDataId)); }
    static std::string Slot() { return Visitor::GameController()->CurrentSlotDataId(); }
    // The key is down for one frame only, which makes it a single step of the carousel. The 15
    // frames after the release let the cards come to rest before the next action.
    void Key(const char* key) {
        input->KeyDown(key);
        Frames(1);
        input->KeyUp(key);
        Run(0.5f);
    }
    /// What the chapter in front offers.
    std::string Offer(const MenuView& menu) const {
        // Names are joined in the order of the list below. A chapter that can be continued gives
        // "startBtn continueBtn", a locked one "notUnlock", and no visible button an empty string.
        std::string offer;
        for (const char* button : {"startBtn", "continueBtn", "notUnlock"}) {
            if (Shown(menu, std::string("Buttons/") + button)) {
                offer += offer.empty() ? button : std::string(" ") + button;
            }
        }
        return offer;
    }
    static float X(const char* chapter) {
        for (const auto& card : CardManage::Instance()->cards) {
            if (CardDataIdName(card->cardDataId) == chapter) {
                return card->Owner().LocalPosition().x;
            }
        }
        // No card has that name. The places tested are 0, -350 and 350, so -1 fails those checks
        // instead of passing for a position.
        return -1;
    }
};

TEST_F(Menu, TheFirstStartUnlocksTheLastCardsChapterAndLoadsItsSlotAtItsFirstScene) {
    auto menu = Show();
    const auto carousel = menu->GetChild("cardManage")->Children();
    ASSERT_EQ(carousel.size(), 4u);
    EXPECT_EQ(carousel.back()->GetComponent<CardDragAndScale>()->cardDataId, CardDataId::amberveil);
    EXPECT_EQ(Front(), "amberveil");
    EXPECT_EQ(Offer(*menu), "startBtn") << "nothing to continue yet";
    EXPECT_TRUE(CardSaveData::Instance()->IsUnlock("amberveil"));
    // The unlock has to reach the global store as well as the live object, so the stored text is
    // compared too.
    EXPECT_EQ(Saves().Global()->GetString(CardSaveData::KEY, ""), R"({"amberveil":true})");
    EXPECT_EQ(Slot(), "amberveil");
    EXPECT_EQ(LevelMapSaveData::Shared()->CurrentLevel(), "Level_P1");
    EXPECT_FALSE(Shown(*menu, "JigsawGameBtn"));
    EXPECT_FALSE(Shown(*menu, "CleanJigsawGameDataBtn"));
}

TEST_F(Menu, EachStepBringsOneNeighbourToTheFrontAndALockedChapterOnlyExplains) {
    auto menu = Show();
    Click(*menu, "rightBtn");
    Run(0.5f);
    EXPECT_EQ(Front(), "brightcrag");
    EXPECT_EQ(Offer(*menu), "notUnlock");
    EXPECT_EQ(Slot(), "amberveil") << "a locked chapter leaves the slot in use";
    Click(*menu, "Buttons/notUnlock");
    Run(1);
    auto confirm = ConfirmWindow::Instance();
    ASSERT_TRUE(Visitor::Window()->IsOpened(confirm));
    EXPECT_TRUE(Shown(*confirm, "Buttons/confirmBtn"));
    EXPECT_FALSE(Shown(*confirm, "Buttons/cancelBtn"));
    // The explanation must be closed before the keys are tried, because an open window holds the
    // carousel still.
    confirm->OnConfirmBtnClick();
    Run(1);

    // Left from brightcrag is amberveil, and left again wraps round the ring to cindermoor; one
    // step right undoes the last.
    Key("a");
    EXPECT_EQ(Front(), "amberveil");
    Key("a");
    EXPECT_EQ(Front(), "cindermoor");
    Key("d");
    EXPECT_EQ(Front(), "amberveil");
    EXPECT_EQ(Offer(*menu), "startBtn");

    // Shown again and again, the carousel still moves one card a click.
    for (int visit = 0; visit < 3; ++visit) {
        Leave();
        Show();
    }
    // The menu has now been shown four times. If every showing hooked the button up once more, one
    // click would take four steps round a ring of four and end on amberveil again, not on
    // cindermoor.
    Click(*menu, "leftBtn");
    Run(0.5f);
    EXPECT_EQ(Front(), "cindermoor");
}

TEST_F(Menu, TheMenuOpensOnTheChapterInUseWithItsNeighboursAtItsSides) {
    CardSaveData::Instance()->Unlock("dawnmere");
    Visitor::GameController()->SetCurrentSlotDataId("dawnmere");
    auto menu = Show();
    EXPECT_EQ(Front(), "dawnmere");
    EXPECT_FLOAT_EQ(X("dawnmere"), 0);
    EXPECT_FLOAT_EQ(X("brightcrag"), -350) << "its left neighbour";
    EXPECT_FLOAT_EQ(X("cindermoor"), 350) << "its right neighbour";
    EXPECT_EQ(menu->GetChild("cardManage")->Children().back()->GetComponent<CardDragAndScale>()->cardDataId,
              CardDataId::dawnmere)
        << "drawn in front";
    EXPECT_EQ(Slot(), "dawnmere");
}

TEST_F(Menu, AKeyThatNamesNoCardCountsAsEmpty) {
    // Written straight into the global store, past the controller's setter, so the bad key is met
    // on reading. The result must equal a first start, with the key replaced by a real chapter.
    Saves().Global()->SetString(GameController::CurrentSlotDataIdKey, "../x");
    Show();
    EXPECT_EQ(Front(), "amberveil");
    EXPECT_EQ(Slot(), "amberveil");
}

TEST_F(Menu, TheCarouselStandsStillUnderAWindowAndWhileAGameStarts) {
    auto menu = Show();
    Visitor::Window()->Open(SettingWindow::Instance(), std::make_shared<FallUIYoyoMotion>(0.5f, 0.5f));
    Run(1);
    Key("d");
    // Click() invokes the button directly and skips hit testing, so a backdrop lying over the
    // arrow cannot be what stops it: the carousel itself has to refuse.
    Click(*menu, "rightBtn");
    EXPECT_EQ(Front(), "amberveil") << "neither the keys nor the arrows turn it under a window";
    Visitor::Window()->Close(SettingWindow::Instance(), true);
    Run(1);

    // Nothing has been saved for this chapter yet, so the game starts without asking. Starting
    // also marks the chapter as one that can be continued.
    Click(*menu, "Buttons/startBtn");
    Frames(2);
    EXPECT_TRUE(menu->IsStarted());
    EXPECT_TRUE(CardSaveData::Instance()->IsCanContinue("amberveil"));
    Key("d");
    Click(*menu, "rightBtn");
    EXPECT_EQ(Front(), "amberveil") << "the chapter being started stays chosen";
}

TEST_F(Menu, StartingAChapterThatCanContinueAsksFirst) {
    CardSaveData::Instance()->SaveContinueData("amberveil");
    auto menu = Show();
    EXPECT_EQ(Offer(*menu), "startBtn continueBtn");
    Click(*menu, "Buttons/startBtn");
    Run(1);
    auto confirm = ConfirmWindow::Instance();
    ASSERT_TRUE(Visitor::Window()->IsOpened(confirm));
    // Cancelling must leave all as it was: not started, both buttons still offered, so that the
    // same question can be asked again below.
    confirm->OnCancelBtnClick();
    Run(1);
    EXPECT_FALSE(menu->IsStarted());
    EXPECT_EQ(Offer(*menu), "startBtn continueBtn");

    Click(*menu, "Buttons/startBtn");
    Run(1);
    confirm->OnConfirmBtnClick();
    Frames(2);
    EXPECT_TRUE(menu->IsStarted());
    EXPECT_FALSE(Shown(*menu, "Buttons/continueBtn"));
}

TEST_F(Menu, AChapterWhoseSlotCannotBeReadOffersOnlyANewGameAndLeavesTheKeyEmpty) {
    CardSaveData::Instance()->Unlock("dawnmere");
    CardSaveData::Instance()->SaveContinueData("dawnmere");
    auto menu = Show();
    // The file is damaged only after the menu is up, so the failure comes from turning to the
    // chapter and not from the opening.
    Write(DataFile("savedata_dawnmere"), "{damaged");
    // Two steps left from amberveil: cindermoor first, then dawnmere.
    Key("a");
    Key("a");
    ASSERT_EQ(Front(), "dawnmere");
    EXPECT_EQ(Offer(*menu), "startBtn") << "nothing of it can be continued";
    EXPECT_EQ(Slot(), "");
    EXPECT_NE(LevelMapSaveData::Shared()->CurrentLevel(), "Level_D1") << "its level is left as it was";
    EXPECT_THAT(infos, testing::Contains("读取失败dawnmere"));
    // The damage was intended, so errors it logged are dropped before the fixture's destructor
    // looks at the list.
    errors.clear();
}

TEST_F(Menu, ABirdCalledBackWhileFlyingOutWaitsTwoSecondsBeforeFlyingIn) {
    auto menu = Show();
    auto amberveil = CardManage::Instance()->topCard;
    EXPECT_EQ(amberveil->birdAnimState, BirdAnimState::BirdInComplete);
    EXPECT_TRUE(amberveil->birdAnim->Enabled());
    // No frame passes between the two clicks, so the bird is called back while her flight out has
    // barely begun.
    Click(*menu, "leftBtn");
    Click(*menu, "rightBtn");
    EXPECT_EQ(Front(), "amberveil");
    EXPECT_EQ(amberveil->birdAnimState, BirdAnimState::BirdOut);
    Run(1);
    EXPECT_EQ(amberveil->birdAnimState, BirdAnimState::BirdOutComplete) << "her flight out ended";
    EXPECT_FALSE(amberveil->birdAnim->Enabled());
    // With the second before, 2.2 s have passed since the clicks, just over the two seconds she
    // waits. The next 1.5 s cover her flight in.
    Run(1.2f);
    EXPECT_NE(amberveil->birdAnimState, BirdAnimState::BirdOutComplete) << "two seconds on she comes back";
    EXPECT_TRUE(amberveil->birdAnim->Enabled());
    Run(1.5f);
    EXPECT_EQ(amberveil->birdAnimState, BirdAnimState::BirdInComplete);
}

} // namespace
