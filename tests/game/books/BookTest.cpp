/*
 * Follows the artist book from coins picked in the scene to pages turned in its window, using the
 * real window, main view and save records. A picked coin raises a chapter's total and its
 * spendable count; opening the book or passing a locked page takes one from the spendable count.
 * The window answers with skeleton clips, which the tests read from track 0, and a test lets time
 * run past an animation before it checks the page reached. The records, flags and several clip
 * names are tied together by the chapter name amberveil.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventCenter.h"
#include "framework/core/GameCenter.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/ViewManager.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/data/localization/LocalizationManager.h"
#include "game/content/books/ArtistInfoBookControl.h"
#include "game/content/books/BookWindow.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/GameFlows.h"
#include "game/core/progress/GlobalProgressSaveData.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/MiniGameSaveData.h"
#include "game/core/progress/PropManager.h"
#include "game/core/progress/PropSaveData.h"
#include "game/interface/screens/MainView.h"
#include "game/interface/widgets/HintPool.h"
#include "tests/game/interface/ScreenFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;

namespace {

/// The shipped book window and main view, over a chapter of seven pages and three coins c1, c2 and c3.
struct Book : Testing::ScreenFixture {
    // Parent of the pooled hints; HintsShown counts its active children.
    Engine::Ref<Engine::SceneObject> hints;

    Book() {
        UseShippedPack();
        std::string pages;
        for (int i = 0; i < 7; ++i) {
            // Makes Test/Page0 to Test/Page6, each with a Text child that its PageManage refers
            // to, and joins their paths with ", " for the chapter's page list.
            Pack("Test/Page" + std::to_string(i) + ".yaml",
                 "name: Page" + std::to_string(i) +
                     "\nlayer: UI\ncomponents:\n  - RectTransform: {}\n  - Quarrow.PageManage: {tmps: [./Text]}\n"
                     "children:\n  - {name: Text, layer: UI, components: [RectTransform: {}, Label: {text: page}]}\n");
            pages += std::string(i ? ", " : "") + "Test/Page" + std::to_string(i);
        }
        // Seven pages fit three coins: the first coin frees pages 0 to 2, the second 3 and 4, the
        // third 5 and 6.
        Pack("ArtistBookInfoManager.yaml", "artistInfo: {amberveil: [" + pages +
                                               "]}\n"
                                               "coinPropID: {amberveil: [c1, c2, c3]}\n");
        Pack("Config/Prop.csv", "ID,NameKey,UIIcon,UsageCount,DescKey\nc1,n,coin,1,d\nc2,n,coin,1,d\nc3,n,coin,1,d\n");
        Reindex();
        Visitor::Localization().Init(OrlimGame::LanguageId::English, OrlimGame::LanguageId(-1),
                                     OrlimGame::LanguageId::English);
        Saves().Default()->RegisterSubData(MiniGameSaveData::Shared());
        Saves().Default()->RegisterSubData(PropSaveData::Shared());
        Saves().Default()->RegisterSubData(PropBackpackSaveData::Shared());
        // The book's record belongs to the global store, unlike the three above, so the reload
        // test works on Saves().Global().
        Saves().Global()->RegisterSubData(ArtistInfoBookSaveData::Shared());
        Visitor::SetGameController(std::make_shared<GameController>());
        Saves().Global()->SetString(GameController::CurrentSlotDataIdKey, "amberveil");
        hints = app.GetWorld().CreateObject("Hints");
        hints->SetParent(topLayer, false);
        hints->AddComponent<Engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
        hints->AddComponent<HintPool>();
        // The main view has to be up because the first closing of the book reveals a button on it.
        Visitor::View()->ChangeView(MainView::Instance(), nullptr, {});
        Frames(2);
    }
    /// A coin picked in the scene and handed to the backpack.
    static void PickCoin(const std::string& coin) {
        // The event and the backpack call share the same args. Together they leave the coin
        // counted for the chapter and held in the backpack, from which spending it removes it.
        const OrlimGame::PropGetPickedArgs args(glm::vec3(0), coin);
        Visitor::EventCenter().PostEvent(EventConst::PropGetPicked, args);
        Visitor::PropMgr().PickUpProp(args);
    }
    static ArtistInfoBookSaveData& Record() { return *ArtistInfoBookSaveData::Shared(); }
    std::shared_ptr<BookWindow> Open() {
        // Instance gives the one shared window, so a second Open in a test meets whatever state
        // the first one left.
        auto window = BookWindow::Instance();
        Visitor::Window()->Open(window);
        Frames(2);
        return window;
    }
    static std::string Clip(const BookWindow& window, const std::string& part) {
        // With nothing on track 0 this gives "", so a comparison fails cleanly instead of reading
        // a null entry. The named part must have a skeleton.
        auto entry = window.GetComponent<Engine::CanvasSkeleton>(part)->State().Current(0);
        return entry ? entry->ClipName() : "";
    }
    int HintsShown() const {
        int shown = 0;
        for (const auto& item : hints->Children()) {
            // Hidden hints stay in the pool as inactive children, so counting all children would
            // give too many.
            shown += item->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(Book, TheFirstCoinOpensTheBookAndEachFurtherOneTheNextTwoPages) {
    PickCoin("c1");
    // The first count is the total ever picked, the second what is left to spend; opening the book
    // lowers only the second.
    EXPECT_EQ(Record().GetCoinCount("amberveil"), 1);
    EXPECT_EQ(Record().GetCoinCurrentCount("amberveil"), 1);

    auto window = Open();
    EXPECT_TRUE(window->IsPlayingAnim()) << "the padlock and the book open";
    EXPECT_EQ(Clip(*window, "view/BookLock"), "act_open_amberveil");
    EXPECT_EQ(Record().GetCoinCurrentCount("amberveil"), 0) << "the coin is spent";
    EXPECT_FALSE(Visitor::PropMgr().ContainsPropInBackpack("c1"));
    EXPECT_TRUE(Visitor::MiniGame().IsUnlock("openBook_amberveil"));
    Run(2);
    EXPECT_FALSE(window->IsPlayingAnim());

    // Pages 1 and 2 come with the coin that opened the book, so neither turn needs another.
    for (int page = 1; page <= 2; ++page) {
        window->PageTurning_R();
        EXPECT_TRUE(window->IsPlayingAnim());
        Run(1);
        EXPECT_EQ(window->CurrentPageIndex(), page);
    }
    // The turn to page 3 is refused: the lock shakes, a hint appears and the index stays at 2.
    window->PageTurning_R();
    EXPECT_EQ(Clip(*window, "view/BookLock"), "button_move") << "page 3 wants a coin";
    EXPECT_EQ(HintsShown(), 1);
    Run(1);
    EXPECT_EQ(window->CurrentPageIndex(), 2);
    EXPECT_FALSE(window->IsPlayingAnim());

    PickCoin("c2");
    // With c2 in hand the same call spends the coin and turns the page. The wait is 2.5 instead of
    // 1 because the coin clip plays as well.
    window->PageTurning_R();
    EXPECT_EQ(Clip(*window, "view/BookLock"), "coin_in_amberveil");
    EXPECT_EQ(Record().GetCoinCurrentCount("amberveil"), 0);
    Run(2.5f);
    EXPECT_EQ(window->CurrentPageIndex(), 3);
    window->PageTurning_R();
    Run(1);
    EXPECT_EQ(window->CurrentPageIndex(), 4) << "the even page after it is free";
    EXPECT_EQ(Record().GetPage("amberveil"), 4) << "and stored";
}

TEST_F(Book, ABookFoundWithNoCoinStaysShutAndAllCoinsSpentFreeEveryPage) {
    auto window = Open();
    EXPECT_EQ(Clip(*window, "view/Book"), "normol_closeidle");
    EXPECT_EQ(Clip(*window, "view/BookLock"), "button_idle2");
    // Turning a shut book only plays the refusal clip and shows a hint; the book is still locked
    // afterwards.
    window->PageTurning_R();
    EXPECT_EQ(Clip(*window, "view/Book"), "act_closenote");
    EXPECT_EQ(HintsShown(), 1);
    Run(1);
    EXPECT_FALSE(window->IsPlayingAnim());
    EXPECT_FALSE(window->IsUnlock());

    auto& control = ArtistInfoBookControl::Instance();
    for (const char* coin : {"c1", "c2", "c3"}) {
        PickCoin(coin);
        // Each coin is spent right after its pick, without the window, so three picks leave
        // nothing to spend.
        control.TryUseCoin(CardDataId::amberveil);
    }
    for (int page = 0; page < 7; ++page) {
        // False is the free answer here: once three coins are spent, no page from 0 to 6 has a
        // coin lock ahead of it.
        EXPECT_FALSE(control.NextPageIsUnlock(CardDataId::amberveil, page)) << page;
    }
}

TEST_F(Book, TurningBackFromPageOnePlaysTheFirstLeafReversedAndRestsOnPageZero) {
    PickCoin("c1");
    auto window = Open();
    Run(2);
    window->PageTurning_R();
    Run(1);
    window->PageTurning_L();
    // The clip name alone cannot tell a turn back from a turn forward, so the track entry itself
    // is needed for its Reverse flag.
    auto entry = window->GetComponent<Engine::CanvasSkeleton>("view/Book")->State().Current(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->ClipName(), "act_paper");
    EXPECT_TRUE(entry->Reverse());
    Run(1);
    EXPECT_EQ(window->CurrentPageIndex(), 0);
    EXPECT_EQ(Clip(*window, "view/Book"), "normol_openidle");
    // A left turn on page 0 must not start an animation, or the index could drop below the first
    // page.
    window->PageTurning_L();
    EXPECT_FALSE(window->IsPlayingAnim()) << "nothing before page 0";
}

TEST_F(Book, TheFirstClosingFliesToTheBookButtonAndLaterOnesOnlyClose) {
    auto view = MainView::Instance();
    auto window = Open();
    window->OnBgBtnClick();
    Run(0.25f);
    // A quarter of a second in, the window is still in flight, and its scale is the visible sign
    // of it.
    EXPECT_LT(window->Transform()->LocalScale().x, 0.9f) << "shrinking on its way";
    Run(1.5f);
    EXPECT_TRUE(Visitor::MiniGame().IsUnlock("FirstGetBook_amberveil"));
    EXPECT_TRUE(Shown(*view, "Interactions/bookBtn"));
    EXPECT_FALSE(Visitor::Window()->IsOpened(window));
    // The scale must return to 1 after the flight, since the same window is opened again below.
    EXPECT_EQ(window->Transform()->LocalScale(), glm::vec3(1));

    Open();
    // FirstGetBook_amberveil is set by now, so this closing skips the flight; one frame in, the
    // scale is still 1.
    window->OnBgBtnClick();
    Frames(1);
    EXPECT_EQ(window->Transform()->LocalScale(), glm::vec3(1)) << "no flight";
    Run(1);
    EXPECT_FALSE(Visitor::Window()->IsOpened(window));
}

TEST_F(Book, ABookClosedByTheBackKeyMidAnimationAnswersAgainAtItsPage) {
    PickCoin("c1");
    auto window = Open();
    Run(2);
    window->PageTurning_R();
    Run(1);
    window->PageTurning_R();
    ASSERT_TRUE(window->IsPlayingAnim());
    // The back key closes the window while the turn to page 2 is still playing, so that turn is
    // cut short.
    Visitor::GameCenter()->UIBack();
    Run(1);
    ASSERT_FALSE(Visitor::Window()->IsOpened(window));

    Open();
    // A playing state left over from the interrupted turn would block the buttons on this opening,
    // so it has to be gone.
    EXPECT_FALSE(window->IsPlayingAnim());
    EXPECT_EQ(window->CurrentPageIndex(), 2) << "the page reached is kept";
    window->PageTurning_L();
    Run(1);
    EXPECT_EQ(window->CurrentPageIndex(), 1) << "and the buttons answer";
}

TEST_F(Book, CoinsAndPageSurviveAReloadAndANewGameClearsOnlyACountedChapter) {
    PickCoin("c1");
    PickCoin("c2");
    // Two coins picked and one spent give a total of 2 and 1 left, the numbers expected in KEY and
    // KEY1 below.
    ArtistInfoBookControl::Instance().TryUseCoin(CardDataId::amberveil);
    Record().SetPage(3, "amberveil");
    auto store = Saves().Global();
    EXPECT_EQ(store->GetString(ArtistInfoBookSaveData::KEY, ""), R"({"amberveil":2})");
    EXPECT_EQ(store->GetString(ArtistInfoBookSaveData::KEY1, ""), R"({"amberveil":1})");
    EXPECT_EQ(store->GetString(ArtistInfoBookSaveData::KEY2, ""), R"({"amberveil":3})");

    // Emptying the record first proves that the values checked next come from the loaded text and
    // not from memory.
    store->ForceLoadData("{}");
    EXPECT_EQ(Record().GetCoinCount("amberveil"), 0);
    // Each record is stored as a string that holds its own JSON, hence the escaped quotes inside
    // the outer object.
    store->ForceLoadData(R"({"CoinCount_SaveData":"{\"amberveil\":2}","CurrentCoinCount_SaveData":"{\"amberveil\":1}",)"
                         R"("CurrentBookPage_SaveData":"{\"amberveil\":3}"})");
    EXPECT_EQ(Record().GetCoinCount("amberveil"), 2);
    EXPECT_EQ(Record().GetCoinCurrentCount("amberveil"), 1);
    EXPECT_EQ(Record().GetPage("amberveil"), 3);

    // Cleaning a chapter without a count must not add a zero entry for it, so the stored text
    // stays the same.
    Record().CleanCoin("brightcrag");
    EXPECT_EQ(store->GetString(ArtistInfoBookSaveData::KEY, ""), R"({"amberveil":2})") << "never counted: unchanged";
    Record().CleanCoin("amberveil");
    EXPECT_EQ(Record().GetCoinCount("amberveil"), 0);
    EXPECT_EQ(Record().GetCoinCurrentCount("amberveil"), 0);
    EXPECT_EQ(Record().GetPage("amberveil"), 0);
    // Cleaning writes to the store at once and keeps the chapter's entry with page 0 instead of
    // removing it.
    EXPECT_EQ(store->GetString(ArtistInfoBookSaveData::KEY2, ""), R"({"amberveil":0})") << "and saved";
}

TEST_F(Book, ABookFoundInTheMainGameOpensItsWindowAndNowhereElse) {
    auto window = BookWindow::Instance();
    // The flag is set while the main game flow is not active, so nothing may react to it.
    Visitor::MiniGame().Unlock("P4_getBook");
    Frames(2);
    EXPECT_FALSE(Visitor::Window()->IsOpened(window)) << "outside the main game nothing opens";

    Visitor::Flow().Change<FlowMainGame>();
    Visitor::MiniGame().Unlock("openBook_amberveil");
    Frames(2);
    EXPECT_FALSE(Visitor::Window()->IsOpened(window)) << "another flag opens nothing";
    // P4_getBook is already unlocked from the first step, so a different getBook flag is used to
    // open the window.
    Visitor::MiniGame().Unlock("B8_getBook");
    Frames(2);
    EXPECT_TRUE(Visitor::Window()->IsOpened(window));
    // Leaves the main game flow again before the fixture is torn down.
    Visitor::Flow().Change<FlowMenu>();
}

} // namespace
