/*
 * Tests how the view manager replaces one view with another, above all when requests overlap with
 * loading or with a running transition. A change closes the current view and shows the next; a
 * view whose template is still loading remembers what was asked and catches up when it arrives.
 * The tests give their screens a name, let them write into the common journal and compare the
 * order of the lines. Closed screens stay in a cache, switched off, until they are cleaned out, so
 * some tests clean it between cases to keep them independent.
 */
#include "framework/core/screens/View.h"

#include "ScreensFixture.h"
#include "framework/core/screens/ViewManager.h"
#include "framework/core/screens/motions/FadeUIMotion.h"

#include <gmock/gmock.h>

using namespace OrlimGame;
using namespace OrlimGame::Testing;
using testing::ElementsAre;

namespace Alpha {
// This class and the one below share their simple name on purpose, for the last test.
class Menu : public OrlimView {};
} // namespace Alpha
namespace Beta {
class Menu : public OrlimView {};
} // namespace Beta

namespace {

using Page = Journaled<OrlimView>;

struct Views : ScreensTest {
    std::shared_ptr<ViewManager> views;
    int changes = 0;

    Views() {
        Visitor::SetView(ViewManager::Create(viewLayer));
        views = Visitor::View();
        // Counts the manager's change notices, which come with the request and not with the
        // finished showing.
        views->AddListener(EventName::CHANGED, EventHandle<>([this] { ++changes; }));
    }
    std::shared_ptr<Page> Make(const std::string& name, const std::string& path = "Room") {
        auto page = Screen<Page>(path);
        // Listening starts before the screen is handed to the manager, so that even its first hook
        // is noted.
        page->Listen(name, journal);
        return page;
    }
    void ListenToView(const std::shared_ptr<View>& view, const std::string& name) {
        for (const char* event : {EventName::SHOW, EventName::SHOWED, EventName::CLOSE, EventName::CLOSED}) {
            std::string text = name + " view " + event;
            // The view raises events of the same names as the screen it holds, but passes itself
            // as the argument. The word "view" in the text keeps the two apart in the journal.
            view->AddListener(event, EventHandle<std::shared_ptr<View>>(
                                         [this, text](std::shared_ptr<View>) { journal.push_back(text); }));
        }
    }
};

TEST_F(Views, AChangeShowsTheNewViewAndClosesTheOldInTheirFixedOrder) {
    auto a = Make("A");
    auto b = Make("B");
    a->specialKey = "hall";
    views->ChangeView(a, nullptr, std::make_shared<Number>(7));
    EXPECT_EQ(changes, 1) << "posted in the call, while the template still loads";
    EXPECT_TRUE(views->IsCurrentView(a));
    EXPECT_FALSE(a->IsOpen());
    // The screen gets its view within the change, while its template is still loading, so there is
    // time to listen before the first event.
    ListenToView(a->Owner().Pin(), "A");
    Frames(5);
    // Within each step the order is the hook, then the screen's event, then the view's. Without a
    // motion the showing and the shown step follow each other directly.
    EXPECT_THAT(journal,
                ElementsAre("A OnShowing", "A SHOW", "A view SHOW", "A OnShowed", "A SHOWED", "A view SHOWED"));
    EXPECT_THAT(a->shownWith, ElementsAre(7));
    ASSERT_TRUE(a->Asset());
    EXPECT_TRUE(a->Asset()->Parent() == viewLayer) << "made under the view layer";
    EXPECT_TRUE(a->IsShowed());
    EXPECT_EQ(views->CurrentViewSpecialKey(), "hall");

    journal.clear();
    views->ChangeView(b);
    Frames(5);
    // The old view is closed completely before the new one shows. B's view has no listener, which
    // is why no "B view" lines appear.
    EXPECT_THAT(journal, ElementsAre("A OnClosing", "A CLOSE", "A view CLOSE", "A OnClosed", "A CLOSED",
                                     "A view CLOSED", "B OnShowing", "B SHOW", "B OnShowed", "B SHOWED"));
    EXPECT_FALSE(a->IsOpen());
    EXPECT_FALSE(a->Asset()->ActiveSelf()) << "kept, switched off";
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(views->IsCurrentView(b));
    EXPECT_EQ(views->CurrentViewSpecialKey(), "");
}

TEST_F(Views, AScreenAskedForAgainWhileItLoadsIsShownOnceWithTheLatestParameter) {
    struct Case {
        const char* order;
        std::vector<std::string> others;
    };
    // In A,A the second request replaces the parameter of the first. In A,B,A the view B is closed
    // before it has loaded; on arrival it still goes through showing and closing, so that its
    // hooks come in pairs.
    for (const Case& c : {Case{"A,A", {}}, Case{"A,B,A", {"B OnShowing", "B OnShowed", "B OnClosing", "B OnClosed"}}}) {
        SCOPED_TRACE(c.order);
        auto a = Make("A");
        auto b = Make("B", "Dialog");
        views->ChangeView(a, nullptr, std::make_shared<Number>(1));
        if (std::string(c.order) == "A,B,A") {
            views->ChangeView(b, nullptr, std::make_shared<Number>(2));
        }
        views->ChangeView(a, nullptr, std::make_shared<Number>(3));
        journal.clear();
        Frames(5);
        // One entry means one showing: the parameter 1 is replaced by 3 and not shown first.
        EXPECT_THAT(a->shownWith, ElementsAre(3));
        EXPECT_TRUE(a->IsShowed());
        std::vector<std::string> others;
        for (const auto& line : journal) {
            // Picks B's hooks, which begin with "On", and leaves out its events such as "B SHOW".
            if (line.starts_with("B O")) {
                others.push_back(line);
            }
        }
        EXPECT_EQ(others, c.others) << "a view closed before it loaded shows and closes at once when it arrives";
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "A OnClosing"), 0);
        // Cleaning spares the view that is shown. B goes with the first cleaning; A has to be
        // replaced by another view before the second one can remove it.
        views->CleanCache();
        views->ChangeView(Make("Reset"));
        Frames(5);
        views->CleanCache();
    }
}

TEST_F(Views, AChangeToTheCurrentViewCutsItsCloseTransitionShort) {
    auto a = Make("A");
    views->ChangeView(a, std::make_shared<FadeUIMotion>());
    Settle();
    ASSERT_TRUE(a->IsShowed());
    EXPECT_FLOAT_EQ(Alpha(*a), 1);
    journal.clear();
    // Closing and showing the same screen: the close begins its fade, and the show that follows in
    // the same call breaks it off. Hence four lines before a single frame has run.
    views->ChangeView(a, std::make_shared<FadeUIMotion>());
    EXPECT_THAT(journal, ElementsAre("A OnClosing", "A CLOSE", "A OnShowing", "A SHOW"));
    EXPECT_FLOAT_EQ(Alpha(*a), 0) << "the new show fades in from nothing";
    Settle();
    EXPECT_THAT(journal, ElementsAre("A OnClosing", "A CLOSE", "A OnShowing", "A SHOW", "A OnShowed", "A SHOWED"))
        << "no OnClosed for the close that was cut short";
    // The abandoned close must not switch the scene object off at its end.
    EXPECT_TRUE(a->Asset()->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(*a), 1);
}

TEST_F(Views, ACloseAskedForBeforeTheTemplateArrivesRunsRightAfterTheShowingStep) {
    struct Case {
        bool withMotion;
        std::vector<std::string> order;
    };
    // Without a motion the showing is complete as soon as it begins, so the close comes after
    // SHOWED. With one the showing still needs time, and the waiting close cuts it off, so
    // OnShowed and SHOWED are missing.
    for (const Case& c :
         {Case{false,
               {"A OnShowing", "A SHOW", "A OnShowed", "A SHOWED", "A OnClosing", "A CLOSE", "A OnClosed", "A CLOSED"}},
          Case{true, {"A OnShowing", "A SHOW", "A OnClosing", "A CLOSE", "A OnClosed", "A CLOSED"}}}) {
        SCOPED_TRACE(c.withMotion);
        journal.clear();
        auto a = Make("A");
        views->ChangeView(a, c.withMotion ? std::make_shared<FadeUIMotion>() : nullptr);
        auto b = Make("B", "Bare");
        views->ChangeView(b);
        EXPECT_FALSE(a->IsOpen());
        // 40 frames of a thirtieth of a second, about 1.33 seconds, cover the loads and a full
        // fade.
        Settle();
        std::vector<std::string> seen;
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(seen),
                     [](const std::string& line) { return line.starts_with("A "); });
        EXPECT_EQ(seen, c.order) << "the show transition is cut short by the close";
        EXPECT_FALSE(a->IsOpen());
        EXPECT_FALSE(a->Asset()->ActiveSelf());
        EXPECT_TRUE(views->IsCurrentView(b));
        // Removes A, now hidden, before the next case. B is still on show and is closed by that
        // case's first change.
        views->CleanCache();
    }
}

TEST_F(Views, AShowWhileTheTransitionRunsFinishesItAndPlaysItForwardAgain) {
    auto a = Make("A");
    views->ChangeView(a);
    Frames(5);
    auto view = a->Owner().Pin();
    auto fade = std::make_shared<FadeUIMotion>();
    int completes = 0;
    fade->AddListener(EventName::COMPLETE, EventHandle<>([&] { ++completes; }));
    // Set after the first showing, so that the view opened without a transition and just the close
    // below uses the fade.
    view->SetMotion(fade);
    view->Close(true);
    // Five frames are about 0.08 seconds, so the half-second fade out is still running when the
    // show comes.
    Frames(5);
    ASSERT_TRUE(fade->IsRunning());
    journal.clear();
    // The motion is finished to free it for the new play. The journal has no OnClosed line, since
    // this completion must not be taken for the end of the close.
    view->Show(a, std::make_shared<Number>(4));
    EXPECT_EQ(completes, 1) << "finished, without reaching the view";
    EXPECT_TRUE(fade->IsRunning()) << "the same transition, played forward";
    EXPECT_FLOAT_EQ(Alpha(*a), 0);
    Settle();
    EXPECT_THAT(journal, ElementsAre("A OnShowing", "A SHOW", "A OnShowed", "A SHOWED"));
    EXPECT_FLOAT_EQ(Alpha(*a), 1);
    EXPECT_TRUE(view->IsShowed());
}

TEST_F(Views, AScreenThatIsNotCachedIsDestroyedOnceAndForgotten) {
    auto a = Make("A");
    // Such a screen is destroyed when its close completes instead of being kept switched off.
    a->isCache = false;
    views->ChangeView(a);
    Frames(5);
    // Both are held from outside, to check the scene object and the view after the manager has let
    // go of them.
    auto object = a->Asset();
    auto view = a->Owner().Pin();
    EXPECT_EQ(views->CachedCount(), 1u);
    // A closes without a motion, so its close, and with it the destruction, is complete when the
    // call returns.
    views->ChangeView(Make("B"));
    EXPECT_TRUE(a->IsDistroyed());
    EXPECT_FALSE(a->Owner());
    EXPECT_EQ(views->CachedCount(), 1u) << "only B's entry is left";
    // Destroying and cleaning again must do nothing more: the view is already empty and has no
    // entry left in the cache.
    view->Destroy();
    views->CleanView(a);
    views->CleanCache();
    EXPECT_FALSE(view->UI());
    Frames(1);
    EXPECT_FALSE(object) << "its scene object went with it";
    auto again = Make("A2");
    views->ChangeView(again);
    Frames(5);
    EXPECT_TRUE(again->IsShowed()) << "a new screen loads its template again";
}

TEST_F(Views, LowMemoryDestroysOnlyTheHiddenScreens) {
    auto hidden = Make("Hidden");
    auto shown = Make("Shown");
    views->ChangeView(hidden);
    Frames(5);
    views->ChangeView(shown);
    Frames(5);
    auto loading = Make("Loading");
    // Three changes bring the views into the wanted state: Shown is closed, opened again and
    // closed for good, while Loading is closed once and asked for again before its template has
    // come. Loading ends up as the current view without ever having been shown.
    views->ChangeView(loading);
    views->ChangeView(shown);
    views->ChangeView(loading);
    EXPECT_FALSE(loading->IsTemplateComplete());
    // Current or not is what decides. A view that merely waits for its template looks hidden too,
    // but destroying it would lose the screen the player is waiting for.
    app.NotifyLowMemory();
    EXPECT_TRUE(hidden->IsDistroyed());
    EXPECT_TRUE(shown->IsDistroyed()) << "its close had completed: it was hidden";
    EXPECT_FALSE(loading->IsDistroyed()) << "the current view, still waiting for its template";
    EXPECT_EQ(views->CachedCount(), 1u);
    Frames(5);
    EXPECT_TRUE(loading->IsShowed());
    // The same rule once the view is on show: a cleaning leaves it alone.
    views->CleanCache();
    EXPECT_FALSE(loading->IsDistroyed()) << "a shown view keeps its scene object";

    auto dropped = Make("Dropped", "Dialog");
    views->ChangeView(dropped);
    // Closes Dropped while its template is still on the way. Unlike Loading above it is not asked
    // for again, so it counts as hidden.
    views->ChangeView(shown);
    journal.clear();
    app.NotifyLowMemory();
    EXPECT_TRUE(dropped->IsDistroyed()) << "closed before its template came, it is not current any more";
    // Gives the template time to arrive. A destroyed screen must not run its showing and closing
    // then, although a merely closed one would.
    Frames(5);
    EXPECT_TRUE(std::none_of(journal.begin(), journal.end(),
                             [](const std::string& line) { return line.starts_with("Dropped"); }));
}

TEST_F(Views, TheCurrentViewIsMatchedByItsSimpleClassName) {
    // Without a current view no class matches.
    EXPECT_FALSE(views->IsCurrentView<Alpha::Menu>());
    auto menu = Screen<Alpha::Menu>("Bare");
    views->ChangeView(menu);
    // No frame has run, so the match works while the template is still loading.
    EXPECT_TRUE(views->IsCurrentView<Alpha::Menu>());
    EXPECT_TRUE(views->IsCurrentView<Beta::Menu>()) << "the namespaces do not count";
    EXPECT_FALSE(views->IsCurrentView<Page>());
    // Just the outer namespace is cut off; a template argument keeps its own.
    EXPECT_EQ(SimpleTypeName(typeid(Journaled<Alpha::Menu>)), "Journaled<Alpha::Menu>");
}

} // namespace
