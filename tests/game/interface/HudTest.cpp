/*
 * Plays the in-game interface over time: the prop pick-up and use effects, the floating hints, the
 * main view with its book button, note bar and toast, and the prop bar with its description
 * bubbles. Hud builds the pack, the services and the save records, and Hints, Main and Bar each
 * add the piece their tests look at. The tests act through managers, events or button handlers,
 * then move time on with Run or Frames and look at what is shown. Prop state is shared through
 * PropMgr: pick-ups fill the backpack, and holding or using a prop there changes the bar and the
 * bubbles.
 */
#include "engine/render/PictureLoaders.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/skeleton/SkeletonTypes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/EventCenter.h"
#include "framework/core/GameCenter.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/screens/ViewManager.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/data/achievements/SocialManager.h"
#include "framework/data/localization/LanguageId.h"
#include "framework/data/localization/LocalizationManager.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/GameArgs.h"
#include "game/core/flow/GameController.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/MiniGameSaveData.h"
#include "game/core/progress/NoteManager.h"
#include "game/core/progress/NoteSaveDate.h"
#include "game/core/progress/PropManager.h"
#include "game/core/progress/PropSaveData.h"
#include "game/interface/screens/MainView.h"
#include "game/interface/widgets/HintPool.h"
#include "game/interface/widgets/PropBarLogic.h"
#include "game/interface/widgets/PropPopGroupLogic.h"
#include "game/interface/widgets/PropUIItem.h"
#include "game/interface/windows/PropPickEffectHandleWindow.h"
#include "game/interface/windows/PropUseEffectHandleWindow.h"
#include "tests/game/interface/ScreenFixture.h"

#include <any>

using namespace Quarrow;
using OrlimGame::Visitor;
using testing::ElementsAre;

namespace {

/// The shipped effect windows and the main view's prop bar, over a pack of three props.
struct Hud : Testing::ScreenFixture {
    std::vector<PropGetPickedArgs> picked;

    Hud() {
        resources->AddFolder(QUARROW_PACK_DIR);
        // One use takes apple and stamp out of the backpack, which the bar tests rely on. DescKey
        // leads to the texts packed next, where a bar character parts the lines of a description.
        Pack("Config/Prop.csv", "ID,NameKey,UIIcon,UsageCount,DescKey\n"
                                "apple,name_apple,apple,1,desc_apple\n"
                                "stamp,name_stamp,stamp,1,desc_stamp\n"
                                "key,name_key,key,2,desc_key\n");
        Pack("Config/lang_en.csv", "id,text\ndesc_apple,A ripe apple|still warm|from the sun\ndesc_stamp,A stamp\n");
        // All three icons are copies of one shipped picture; the tests tell props apart by id, not
        // by how they look.
        Pack("Icon/PropIcon/apple.png", Read(std::filesystem::path(QUARROW_PACK_DIR) / "Art/Effects/EffectParts.png"));
        Pack("Icon/PropIcon/stamp.png", Read(std::filesystem::path(QUARROW_PACK_DIR) / "Art/Effects/EffectParts.png"));
        Pack("Icon/PropIcon/key.png", Read(std::filesystem::path(QUARROW_PACK_DIR) / "Art/Effects/EffectParts.png"));
        // The files packed above are written after the shipped folder was added, so the index is
        // built again to take them in.
        Reindex();
        Engine::RegisterRenderLoaders(*resources);
        Engine::RegisterSkeletonLoader(*resources);
        auto& skeletons = app.AddService(std::make_shared<Engine::SkeletonAnimator>());
        // Capturing the reference by reference refers to the service handed to the app, not to a
        // local, so the step can still use it after the constructor returns.
        app.AddFrameStep(Engine::FramePhase::Animate,
                         [this, &skeletons] { skeletons.Step(app.GetTime().DeltaTime()); });
        Visitor::Localization().Init(OrlimGame::LanguageId::English, OrlimGame::LanguageId(-1),
                                     OrlimGame::LanguageId::English);
        auto store = Saves().Default();
        // Both prop records are registered before a test picks anything up: one keeps what was
        // picked, the other what is in the backpack.
        store->RegisterSubData(PropSaveData::Shared());
        store->RegisterSubData(PropBackpackSaveData::Shared());
        Visitor::EventCenter().AddListener(EventConst::PickUpProp,
                                           OrlimGame::EventHandle<OrlimGame::AnyValue>([this](OrlimGame::AnyValue v) {
                                               // The cast throws when the event carries another
                                               // type, so a changed payload fails the test at once.
                                               picked.push_back(std::any_cast<PropGetPickedArgs>(v));
                                           }));
    }

    /// Opens the pick-up effect for a prop at a design point and plays it out.
    std::shared_ptr<PropPickEffectHandleWindow> Pick(const std::string& prop, glm::vec2 at) {
        auto args = PropPickEffectHandleArgs::Create(at);
        // The id has to be set before the window opens, since the arguments are handed over with
        // the opening.
        args->propId = prop;
        auto window = PropPickEffectHandleWindow::Instance();
        // This only opens the window; the caller moves time on with Run, so it can stop between
        // two events of the animation.
        Visitor::Window()->Open(window, nullptr, args);
        return window;
    }
};

// The checks fall at 0.2, 0.8, 1.4 and 1.9 s after the opening: no card yet, card shown, prop
// handed over and card gone, window closed. The pick event may come only with the hand-over, so
// the list is still empty at 0.8 s.
TEST_F(Hud, ThePickEffectShowsTheCardBetweenItsEventsAndHandsThePropOverOnce) {
    auto window = Pick("apple", {600, 500});
    Run(0.2f);
    EXPECT_FALSE(Shown(*window, "clickAnim/card")) << "before showCard";
    Run(0.6f);
    EXPECT_TRUE(Shown(*window, "clickAnim/card")) << "between showCard and hideCard";
    EXPECT_TRUE(picked.empty());
    Run(0.6f);
    // The count is asserted first because the next lines index the list, and a second event for
    // the same prop would show here too.
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].propId, "apple");
    EXPECT_NE(picked[0].pos, glm::vec3(0)) << "the bar's card flies from where the card was";
    EXPECT_FALSE(Shown(*window, "clickAnim/card"));
    EXPECT_TRUE(Visitor::PropMgr().ContainsPropInBackpack("apple"));
    Run(0.5f);
    EXPECT_FALSE(Visitor::Window()->IsOpened(window)) << "it closes once its animation is over";

    // Each later show adds its listener once and takes it away at its own hand-over.
    for (const char* prop : {"stamp", "key"}) {
        Pick(prop, {900, 700});
        Run(2);
    }
    // Three picks give three events in all. A listener left behind by an earlier show would add
    // further entries, and one added too late would leave an entry out.
    ASSERT_EQ(picked.size(), 3u);
    EXPECT_EQ(picked[1].propId, "stamp");
    EXPECT_EQ(picked[2].propId, "key");
}

TEST_F(Hud, TheBackKeyDoesNotCloseThePickEffectOnItsWay) {
    auto window = Pick("apple", {600, 500});
    Run(0.2f);
    Visitor::GameCenter()->UIBack();
    EXPECT_TRUE(Visitor::Window()->IsOpened(window));
    // The effect is still on its way to the hand-over when the back key comes; closing it there
    // would lose the prop.
    Run(2);
    EXPECT_TRUE(Visitor::PropMgr().ContainsPropInBackpack("apple"));
}

TEST_F(Hud, TheUseEffectClosesItselfAndAnOpeningWhileItPlaysChangesNothing) {
    auto window = PropUseEffectHandleWindow::Instance();
    Visitor::Window()->Open(window, nullptr, PropUseEffectHandleArgs::Create({300, 300}));
    Run(0.2f);
    // The second opening comes 0.2 s into the first, with another point. The effect must stay at
    // 300, 300, and it still closes within 0.7 s of the first opening, so its time does not start
    // over.
    Visitor::Window()->Open(window, nullptr, PropUseEffectHandleArgs::Create({900, 900}));
    auto effect = window->GetComponent<Engine::RectTransform>("clickAnim");
    EXPECT_EQ(effect->AnchoredPosition(), glm::vec2(300, 300));
    Run(0.5f);
    EXPECT_FALSE(Visitor::Window()->IsOpened(window));
}

/// The shipped floating hints over a layer of the overlay, as the launcher keeps them.
struct Hints : Hud {
    // Parent of the hint items. Pooled items stay among its children while inactive, so the number
    // of children tells how many items were made and the number of active ones how many hints are
    // up.
    Engine::Ref<Engine::SceneObject> layer;

    Hints() {
        layer = app.GetWorld().CreateObject("Hints");
        layer->SetParent(topLayer, false);
        // Anchors from 0, 0 to 1, 1 tie the layer to all four edges of its parent.
        layer->AddComponent<Engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
        layer->AddComponent<HintPool>();
        Frames(1);
    }
    // Counts by the item's own active flag, not by its alpha, since a hint without a background is
    // still in use. The name hides the Shown that takes an object and a path, so tests on Hints
    // can call only this one.
    std::vector<Engine::Ref<Engine::SceneObject>> Shown() const {
        std::vector<Engine::Ref<Engine::SceneObject>> shown;
        for (const auto& item : layer->Children()) {
            if (item->ActiveSelf()) {
                shown.push_back(item);
            }
        }
        return shown;
    }
    static float BgAlpha(const Engine::Ref<Engine::SceneObject>& item) {
        return item->Find("BG")->GetComponent<Engine::UIImage>()->GetColor().a;
    }
};

TEST_F(Hints, TwoHintsRiseAndGoOnTheirOwnAndTheNextReusesAnItem) {
    ASSERT_TRUE(HintPool::Instance());
    const Engine::Color ink(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1);
    HintPool::Instance()->CreateHintItem_Localization("desc_stamp", {600, 400, 0}, true, ink, true);
    Run(0.5f);
    HintPool::Instance()->CreateHintItem_Localization("desc_stamp", {900, 700, 0}, true, ink, false);
    // A copy taken while both hints are up. It keeps its order and its references, so shown[1] is
    // still the second hint after the first has gone back to the pool.
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    // Now the first hint is 1.5 s old and the second 1 s.
    Run(1);
    const auto text = shown[1]->Find("BG/Content")->GetComponent<Engine::Label>();
    EXPECT_EQ(text->GetColor().r, ink.r) << "the text takes the colour given, at full alpha";
    EXPECT_EQ(text->GetColor().a, 1.0f);
    EXPECT_EQ(BgAlpha(shown[0]), 1.0f);
    EXPECT_EQ(BgAlpha(shown[1]), 0.0f) << "no background was asked for";
    EXPECT_GT(shown[0]->Find("BG")->GetComponent<Engine::RectTransform>()->AnchoredPosition().y, 200.0f) << "it rises";
    // The ages are now 2.5 s and 2 s, on either side of the 2.3 s a hint lasts. The 0.6 s run
    // further down takes the second to 2.6 s.
    Run(1);
    EXPECT_EQ(Shown().size(), 1u) << "the first went back after 2.3 s";
    EXPECT_EQ(BgAlpha(shown[1]), 0.0f);
    Run(0.6f);
    EXPECT_TRUE(Shown().empty());

    // With no hint up, the number of children is the size of the pool; another hint must leave it
    // as it is.
    const size_t made = layer->Children().size();
    HintPool::Instance()->CreateHintItem_Localization("desc_stamp", {0, 0, 0}, false, ink, false);
    EXPECT_EQ(layer->Children().size(), made) << "a pooled item is used again";
    EXPECT_EQ(Shown().size(), 1u);
}

/// The shipped main view, shown as the main game shows it, over a chapter with two notes and two achievements.
struct Main : Hud {
    Main() {
        Visitor::SetGameController(std::make_shared<GameController>());
        Saves().Default()->RegisterSubData(MiniGameSaveData::Shared());
        Saves().Default()->RegisterSubData(NoteSaveDate::Shared());
        Pack("Config/Note.csv", "ID,Type,TitleKey,ContentKey\nn1,amberveil,t,c\nn2,amberveil,t,c\n");
        // The title column holds a text id, so a1 shows as "A stamp" through the language table.
        Pack("Config/achievement.csv", "id,title,lockDesc,unlockDesc,type\na1,desc_stamp,,,1\na2,desc_apple,,,1\n");
        // Three icons serve four chapters, since amberveil and cindermoor share Book_AV.
        for (const char* book : {"Book_AV", "Book_B", "Book_DW"}) {
            Pack(std::string("Icon/MainView/") + book + ".png",
                 Read(std::filesystem::path(QUARROW_PACK_DIR) / "Art/Effects/EffectParts.png"));
        }
        Reindex();
    }
    std::shared_ptr<MainView> Show(const std::string& chapter) {
        // The key is written straight to the global store before the view changes, so the view
        // finds the new chapter when it is shown. No slot is changed, so flags and notes carry
        // over from one call to the next.
        Visitor::SaveData()->Global()->SetString(GameController::CurrentSlotDataIdKey, chapter);
        auto view = MainView::Instance();
        Visitor::View()->ChangeView(view, nullptr, {});
        Frames(2);
        return view;
    }
    static std::string Progress(const MainView& view) {
        return view.GetComponent<Engine::Label>("Interactions/NoteProgress/noteProgressValue")->Text();
    }
    static float Fill(const MainView& view) {
        return view.GetComponent<Engine::UIImage>("Interactions/NoteProgress/nteProgressBar")->FillAmount();
    }
};

TEST_F(Main, TheBookButtonShowsTheChaptersIconAndOnlyOnceItsBookWasFound) {
    // Set once, this flag holds through all four rounds, yet only cindermoor's button may show:
    // the flag has to belong to the chapter on screen.
    Visitor::MiniGame().Unlock("M8_getBook");
    const struct {
        const char* chapter;
        const char* icon;
        bool shown;
    } cases[] = {{"amberveil", "Book_AV", false},
                 {"cindermoor", "Book_AV", true},
                 {"brightcrag", "Book_B", false},
                 {"dawnmere", "Book_DW", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        auto view = Show(c.chapter);
        const auto sprite = view->GetComponent<Engine::UIImage>("Interactions/bookBtn")->GetSprite();
        ASSERT_TRUE(sprite);
        // The pictures have the same content, so the texture is compared as the resource loaded
        // from its path, not by its pixels.
        EXPECT_EQ(sprite->GetTexture(), resources->Load<Engine::Texture>(std::string("Icon/MainView/") + c.icon));
        EXPECT_EQ(Shown(*view, "Interactions/bookBtn"), c.shown);
    }
}

TEST_F(Main, TheNoteBarCountsTheChaptersReadNotesOverAtLeastOne) {
    auto view = Show("brightcrag");
    // The total is never below 1, so a chapter without notes gives a fill of 0 / 1 = 0 and no
    // division by zero.
    EXPECT_EQ(Progress(*view), "0 / 1") << "a chapter without notes";
    EXPECT_EQ(Fill(*view), 0.0f);
    Show("amberveil");
    // No frame runs between the trigger and the checks, so the bar has to follow the note at once.
    // With n1 read out of n1 and n2 the fill is 1 / 2 = 0.5.
    Visitor::Note().AddNote("n1");
    Visitor::Note().OnTriggered("n1", true);
    EXPECT_EQ(Progress(*view), "1 / 2");
    EXPECT_EQ(Fill(*view), 0.5f);
}

TEST_F(Main, HiddenInteractionsStayHiddenUntilTheViewIsShownAgain) {
    auto view = Show("amberveil");
    Run(0.4f);
    EXPECT_TRUE(Shown(*view, "Interactions"));
    Visitor::EventCenter().PostEvent(EventConst::HideMainViewInteractions);
    // At 0.2 s the group is still active because it fades first; it is switched off only when the
    // fade is over, here within 1.2 s.
    Run(0.2f);
    EXPECT_TRUE(Shown(*view, "Interactions")) << "fading out";
    Run(1);
    EXPECT_FALSE(Shown(*view, "Interactions"));
    Show("amberveil");
    Run(0.4f);
    EXPECT_TRUE(Shown(*view, "Interactions"));
    // Being active is not enough: the earlier fade took the alpha down, so showing the view again
    // has to bring it back to 1.
    EXPECT_EQ(view->GetComponent<Engine::CanvasGroup>("Interactions")->Alpha(), 1.0f);
}

TEST_F(Main, ASecondUnlockDuringTheToastStartsItAgainWithTheNewTitle) {
    auto view = Show("amberveil");
    const auto title = view->GetComponent<Engine::Label>("Toast/AchievementTitle");
    OrlimGame::SocialManager::Instance().On_AchievementUnlockHandle("a1");
    Run(0.5f);
    EXPECT_TRUE(Shown(*view, "Toast/AchievementTitle"));
    EXPECT_EQ(title->GetColor().a, 0.0f) << "the title waits a second";
    Run(1);
    EXPECT_EQ(title->Text(), "A stamp");
    EXPECT_EQ(title->GetColor().a, 1.0f);
    // The second unlock comes 1.5 s into the first toast. The check after it is 2.5 s from the
    // first start, by which time the first toast's end is due, and that end must not hide the
    // title.
    OrlimGame::SocialManager::Instance().On_AchievementUnlockHandle("a2");
    Run(1);
    EXPECT_TRUE(Shown(*view, "Toast/AchievementTitle")) << "the first toast's end does not end the second";
    // The toast shows the text whole, with its bar characters; only the description bubbles split
    // it into lines.
    EXPECT_EQ(title->Text(), "A ripe apple|still warm|from the sun");
    // This makes 2.5 s since the second unlock, after which both the title and the animation are
    // gone.
    Run(1.5f);
    EXPECT_FALSE(Shown(*view, "Toast/AchievementTitle"));
    EXPECT_FALSE(Shown(*view, "Toast/AchievementAnim"));
}

/// The main view's prop bar, bound as the view binds it.
struct Bar : Hud {
    std::shared_ptr<PropBarLogic> bar;
    std::shared_ptr<PropPopGroupLogic> bubbles;

    Bar() {
        // The layout is loaded as a plain component, not as MainView, so the bar and the bubbles
        // are bound here by hand and the tests decide when Init and Enable run.
        auto view = Visitor::Logic()->Instantiate<OrlimGame::OrlimComponent>("UI/MainView", viewLayer);
        Frames(2);
        bar = Visitor::Logic()->Instance<PropBarLogic>(view->GetChild("Interactions/PropArea"));
        bubbles = Visitor::Logic()->Instance<PropPopGroupLogic>(view->GetChild("propPopGroup"));
        // No view fades the group in here, so its alpha is set directly.
        view->GetChild("Interactions")->GetComponent<Engine::CanvasGroup>()->SetAlpha(1);
    }
    // A position of 0, 0, 0 counts as none, so the card joins the bar without flying in.
    void Give(const std::string& prop) { Visitor::PropMgr().PickUpProp(PropGetPickedArgs({0, 0, 0}, prop)); }
    // The index is not checked, so tests that have removed or added cards assert the number of
    // cards first.
    float IconX(size_t card) const { return bar->Cards()[card]->IconRect()->AnchoredPosition().x; }
};

TEST_F(Bar, ThreePropsStackWithTheFirstInFrontAndTheOthersPeekingOut) {
    // The props are in the backpack before Init, so the bar builds its cards from what is already
    // held there.
    for (const char* prop : {"apple", "stamp", "key"}) {
        Give(prop);
    }
    bar->Init();
    bar->Enable();
    Run(0.3f);
    ASSERT_EQ(bar->Cards().size(), 3u);
    EXPECT_EQ(bar->CurrentProp()->ID, "apple");
    EXPECT_EQ(IconX(0), 0.0f);
    // The cards behind share one offset of -40 instead of stepping further out; only the front
    // card stands at 0.
    EXPECT_EQ(IconX(1), -40.0f);
    EXPECT_EQ(IconX(2), -40.0f);
    EXPECT_TRUE(Shown(*bar, "arrowRight"));

    bar->OnSelectBtnClick();
    EXPECT_EQ(Visitor::PropMgr().HoldingPropID(), "apple");
    EXPECT_TRUE(Shown(*bar, "hand"));
    // The same button works both ways: with nothing held it takes the current prop, and with that
    // prop held it puts it back.
    bar->OnSelectBtnClick();
    EXPECT_FALSE(Visitor::PropMgr().IsHoldingProp());
}

TEST_F(Bar, OneUsedUpPropLeavesAndTheLastHidesTheBar) {
    Give("apple");
    bar->Init();
    bar->Enable();
    Run(0.2f);
    EXPECT_FALSE(Shown(*bar, "arrowRight")) << "one prop has no arrow";
    EXPECT_EQ(IconX(0), 0.0f);
    Visitor::PropMgr().HoldProp("apple");
    EXPECT_TRUE(Visitor::PropMgr().UseProp("apple"));
    // No time runs after the use, so the card and the bar have to go at once and not at the end of
    // an animation.
    EXPECT_TRUE(bar->Cards().empty());
    EXPECT_FALSE(bar->Asset()->ActiveSelf());
}

TEST_F(Bar, UsingUpATappedCardsPropLeavesTheOtherCardCurrent) {
    Give("apple");
    Give("stamp");
    bar->Init();
    bar->Enable();
    bar->OnArrowRightBtnClick();
    // The card is looked up by its prop's id, so the test does not depend on the order the cards
    // have once spread out.
    auto apple = std::find_if(bar->Cards().begin(), bar->Cards().end(),
                              [](const auto& card) { return card->Vo()->ID == "apple"; });
    ASSERT_NE(apple, bar->Cards().end());
    bar->OnPropClick(*apple);
    ASSERT_EQ(Visitor::PropMgr().HoldingPropID(), "apple");
    EXPECT_TRUE(Visitor::PropMgr().UseProp("apple"));
    // The tapped card is the one used up. Removing by a stale position could take stamp's card
    // instead, which the two checks on the id would show.
    ASSERT_EQ(bar->Cards().size(), 1u);
    EXPECT_EQ(bar->Cards()[0]->Vo()->ID, "stamp");
    EXPECT_EQ(bar->CurrentProp()->ID, "stamp") << "the card of the prop used up went, not its neighbour";
}

TEST_F(Bar, UsingUpTheFrontPropMakesTheLastCardCurrentAndDrawsItInFront) {
    for (const char* prop : {"apple", "stamp", "key"}) {
        Give(prop);
    }
    bar->Init();
    bar->Enable();
    // With apple gone, stamp and key are left, and the current card becomes key, the last one, not
    // stamp, the next in line.
    EXPECT_TRUE(Visitor::PropMgr().UseProp("apple"));
    Run(0.3f);
    ASSERT_EQ(bar->Cards().size(), 2u);
    EXPECT_EQ(bar->CurrentProp()->ID, "key");
    // The card with the highest sibling index is drawn last and so lies on top; it must be the one
    // CurrentProp names.
    const auto front = std::max_element(bar->Cards().begin(), bar->Cards().end(), [](const auto& a, const auto& b) {
        return a->Asset()->SiblingIndex() < b->Asset()->SiblingIndex();
    });
    EXPECT_EQ((*front)->Vo()->ID, "key") << "the select button acts on the card the player sees in front";
    EXPECT_EQ((*front)->IconRect()->AnchoredPosition().x, 0.0f);
}

TEST_F(Bar, APickUpWithoutAPositionAddsTheCardAtOnceAndFreesTheNextPickUp) {
    bar->Init();
    bar->Enable();
    // Set by hand as if a pick-up were still under way. The bar has to clear it when it takes the
    // card in, or the next pick-up would stay blocked.
    Visitor::PropMgr().HasPropPickUp = true;
    Give("stamp");
    EXPECT_FALSE(Visitor::PropMgr().HasPropPickUp);
    ASSERT_EQ(bar->Cards().size(), 1u);
    EXPECT_EQ(bar->CurrentProp()->ID, "stamp");
    EXPECT_TRUE(bar->Asset()->ActiveSelf());
}

TEST_F(Bar, SpreadingOutPutsTheHeldPropBack) {
    Give("apple");
    Give("stamp");
    bar->Init();
    bar->Enable();
    Visitor::PropMgr().HoldProp("stamp");
    // Spreading the cards out puts down the held stamp and hides the select button, so no prop
    // stays in hand while the player chooses among the cards.
    bar->OnArrowRightBtnClick();
    EXPECT_FALSE(Visitor::PropMgr().IsHoldingProp());
    EXPECT_TRUE(bar->IsShowAllProp());
    EXPECT_FALSE(Shown(*bar, "selectBtn"));
    bar->onBackBtnClick();
    // Folding back is checked only after 0.4 s, which leaves its movement time to finish.
    Run(0.4f);
    EXPECT_FALSE(bar->IsShowAllProp());
}

TEST_F(Bar, AHeldPropsDescriptionRisesLineByLineAndGoesWhenPutDown) {
    Give("apple");
    Visitor::PropMgr().HoldProp("apple");
    Frames(1);
    // "A ripe apple|still warm|from the sun" splits at its two bar characters into three bubbles.
    ASSERT_EQ(bubbles->ActiveBars().size(), 3u);
    std::vector<float> heights;
    for (const auto& bubble : bubbles->ActiveBars()) {
        heights.push_back(bubble->GetChild("root")->LocalPosition().y);
    }
    // The first line stands highest and the last at 0, with 200 between lines: 2 x 200, 1 x 200,
    // 0.
    EXPECT_THAT(heights, ElementsAre(400.0f, 200.0f, 0.0f));
    Run(1.5f);
    for (const auto& bubble : bubbles->ActiveBars()) {
        EXPECT_EQ(bubble->Alpha(), 1.0f);
    }
    Visitor::PropMgr().CancelHoldProp();
    // The bubbles stay in the active list while they fade, so all three still count at 0.4 s; by 1
    // s they have left it.
    Run(0.4f);
    EXPECT_EQ(bubbles->ActiveBars().size(), 3u) << "still fading";
    Run(0.6f);
    EXPECT_TRUE(bubbles->ActiveBars().empty());
}

TEST_F(Bar, AHoldDuringTheFadeOutWaitsForTheOldBubblesToGo) {
    Give("apple");
    Give("stamp");
    Visitor::PropMgr().HoldProp("apple");
    Run(1.5f);
    Visitor::PropMgr().CancelHoldProp();
    // The new hold follows the put-down with no frame between them, so it arrives while the old
    // bubbles have not even begun to go.
    Visitor::PropMgr().HoldProp("stamp");
    Run(0.3f);
    // The number of bubbles tells whose text is up: apple has three lines and stamp has one. Three
    // at 0.3 s and one at 0.9 s means that the two texts never mix.
    ASSERT_EQ(bubbles->ActiveBars().size(), 3u) << "the apple's lines are still fading out";
    Run(0.6f);
    ASSERT_EQ(bubbles->ActiveBars().size(), 1u);
    EXPECT_NEAR(bubbles->ActiveBars()[0]->GetChild("root")->LocalPosition().y, 0.0f, 10.0f)
        << "one line, drifting about 0";
}

TEST_F(Bar, PuttingDownWithNothingShownDoesNothing) {
    // The handler is called directly, with no prop held and no bubble up, so it has to cope with
    // an empty list.
    bubbles->OnCancelHoldProp();
    Frames(2);
    EXPECT_TRUE(bubbles->ActiveBars().empty());
}

} // namespace
