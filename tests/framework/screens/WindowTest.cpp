/*
 * Drives a real window manager and its dark backdrop through the screens test fixture and checks
 * stacking, fading, touches, event order and loading. Each test opens journaled dialogs, then
 * advances frames explicitly, because a window's first show waits for its template and the fades
 * take time. What is checked straight after a call is therefore the immediate effect, and what
 * follows Settle() is the resting state. The fixture shares the backdrop, the manager, a count of
 * CHANGED events and two window slots with its tests.
 */
#include "ScreensFixture.h"
#include "framework/core/screens/DarkModal.h"
#include "framework/core/screens/View.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/core/screens/motions/FadeUIMotion.h"
#include "framework/core/screens/motions/PopUpUIMotion.h"

#include <gmock/gmock.h>

using namespace OrlimGame;
using namespace OrlimGame::Testing;
using testing::ElementsAre;

namespace Other {
// Shares its unqualified name with the class below, so the last test can tell a lookup by class
// name from one by exact type.
class Dialog : public OrlimWindow {};
} // namespace Other
namespace Third {
class Dialog : public OrlimWindow {};
} // namespace Third

namespace {

using Dialog = Journaled<OrlimWindow>;

// Creates the backdrop on the window layer before the manager that receives it. The tests rely on
// this setup being finished, so they start with no window open and the backdrop still active.
struct Windows : ScreensTest {
    std::shared_ptr<DarkModal> backdrop;
    std::shared_ptr<WindowManager> windows;
    int changes = 0;

    Windows() {
        backdrop = Visitor::Logic()->Instantiate<DarkModal>("UI/DarkModal", windowLayer);
        Frames(5);
        Visitor::SetWindow(WindowManager::Create(windowLayer, backdrop));
        windows = Visitor::Window();
        windows->AddListener(EventName::CHANGED, EventHandle<>([this] { ++changes; }));
    }
    // Only builds and configures a dialog; the test opens it. The journal gets its entries under
    // the given name, and the backdrop takes modalAlpha as its target once the dialog is the
    // topmost modal one.
    std::shared_ptr<Dialog> Make(const std::string& name, bool modal = true, float alpha = 0.6f) {
        auto dialog = Screen<Dialog>("Dialog");
        dialog->Listen(name, journal);
        dialog->isModal = modal;
        dialog->modalAlpha = alpha;
        return dialog;
    }
    /// The names of the window layer's children, bottom first.
    std::vector<std::string> Order() {
        // Matches children by asset against the backdrop and the slots a and b, so any other
        // window is left out of the result. A test must store its dialogs in these slots to see
        // them here.
        std::vector<std::string> names;
        for (const auto& child : windowLayer->Children()) {
            if (child == backdrop->Asset()) {
                names.push_back("backdrop");
            }
            // Either slot may still be empty, as in tests that open a single dialog.
            for (const auto& window : {a, b}) {
                if (window && child == window->Asset()) {
                    names.push_back(window->name);
                }
            }
        }
        return names;
    }
    // Press and release fall in separate frames, so the input code sees a button held for one
    // frame before it goes up.
    void Tap(glm::vec2 point) {
        input->PointerMoved(point);
        input->ButtonDown(0, point);
        Frames(1);
        input->ButtonUp(0, point);
        Frames(1);
    }

    std::shared_ptr<Dialog> a, b;
};

TEST_F(Windows, WithNoWindowTheBackdropFadesOutAndIsSwitchedOff) {
    EXPECT_TRUE(backdrop->IsActive());
    Settle();
    EXPECT_FALSE(backdrop->IsActive());
    EXPECT_FLOAT_EQ(Alpha(*backdrop), 0);
}

TEST_F(Windows, TheBackdropLiesDirectlyBeneathTheTopMostModalWindow) {
    a = Make("A", true, 0.6f);
    b = Make("B", false);
    windows->Open(a);
    windows->Open(b);
    // Open() only starts the loading here, so no CHANGED event has been posted yet. After settling
    // there is one for each of the two windows.
    EXPECT_EQ(changes, 0) << "posted when the shows start";
    Settle();
    EXPECT_EQ(changes, 2);
    EXPECT_THAT(Order(), ElementsAre("backdrop", "A", "B"));
    EXPECT_TRUE(backdrop->IsActive());
    EXPECT_FLOAT_EQ(Alpha(*backdrop), 0.6f);
    EXPECT_TRUE(windows->IsTopWindow(b));

    // Closing through the window itself, without its transition, still reaches the manager at
    // once: the count rises from 2 to 3 with no frame in between.
    b->Close(false);
    EXPECT_EQ(changes, 3);
    EXPECT_THAT(Order(), ElementsAre("backdrop", "A", "B")) << "a window that is not modal leaves it in place";
    // The same dialog is opened again as a modal one. Its template is loaded by now, so the new
    // order can be checked without running frames.
    b->isModal = true;
    b->modalAlpha = 0.3f;
    windows->Open(b);
    EXPECT_THAT(Order(), ElementsAre("A", "backdrop", "B"));
    EXPECT_FLOAT_EQ(Alpha(*backdrop), 0) << "every update fades it in again from nothing";
    Settle();
    EXPECT_FLOAT_EQ(Alpha(*backdrop), 0.3f);

    // With B gone, A is the topmost modal window again, so the backdrop drops below it at once and
    // later fades to A's 0.6 rather than B's 0.3.
    windows->Close(b, true);
    EXPECT_THAT(Order(), ElementsAre("backdrop", "A", "B"));
    Settle();
    EXPECT_FLOAT_EQ(Alpha(*backdrop), 0.6f);
    EXPECT_TRUE(windows->IsTopWindow(a));
}

TEST_F(Windows, AnyShowOverAModalWindowFadesTheBackdropInAgain) {
    a = Make("A", true, 0.6f);
    windows->Open(a);
    Settle();
    EXPECT_FLOAT_EQ(Alpha(*backdrop), 0.6f);
    b = Make("B", false);
    windows->Open(b);
    // Stops on the frame in which B opens, since the restarted fade must be caught near its
    // beginning. The limit of 10 frames keeps a window that does not open from hanging the test;
    // the assertion after the loop then fails.
    for (int frame = 0; frame < 10 && !b->IsOpen(); ++frame) {
        Frames(1);
    }
    ASSERT_TRUE(b->IsOpen());
    EXPECT_THAT(Order(), ElementsAre("backdrop", "A", "B"));
    EXPECT_LT(Alpha(*backdrop), 0.1f) << "restarted from nothing, though it was fully shown";
    Settle();
    EXPECT_FLOAT_EQ(Alpha(*backdrop), 0.6f);
    // Only B is left and it is not modal, so the backdrop starts to fade out. Three frames leave
    // that fade unfinished when A opens again, which is the overlap under test.
    windows->Close(a, false);
    EXPECT_TRUE(windows->IsTopWindow(b));
    Frames(3);
    windows->Open(a);
    Settle();
    EXPECT_TRUE(backdrop->IsActive()) << "the fade out was stopped before it could switch the backdrop off";
    EXPECT_THAT(Order(), ElementsAre("B", "backdrop", "A"));
    EXPECT_FLOAT_EQ(Alpha(*backdrop), 0.6f);
    windows->Close(a, false);
    Settle();
    EXPECT_FALSE(backdrop->IsActive()) << "no modal window is left open";
    // With the backdrop switched off, the tap has nothing to land on that would close B.
    Tap({100, 100});
    EXPECT_TRUE(windows->IsOpened(b));
}

TEST_F(Windows, ATouchOnTheBackdropGoesToTheTopMostModalWindow) {
    a = Make("A");
    b = Make("B");
    // A would accept the touch, yet the first tap must not fall through to it while the modal B
    // lies above.
    a->closeIfTouchOutside = true;
    windows->Open(a);
    windows->Open(b);
    Settle();
    // The point has to lie outside both dialogs, so that the tap hits the backdrop.
    const glm::vec2 corner(100, 100);
    Tap(corner);
    EXPECT_TRUE(windows->IsOpened(b)) << "B stays open on a touch outside";
    EXPECT_TRUE(windows->IsOpened(a));
    b->closeIfTouchOutside = true;
    Tap(corner);
    EXPECT_FALSE(windows->IsOpened(b));
    Settle();
    Tap(corner);
    EXPECT_FALSE(windows->IsOpened(a)) << "then the backdrop lay beneath A";
}

TEST_F(Windows, OpeningAgainChangesNothingAndCloseAllGoesOldestFirst) {
    a = Make("A");
    windows->Open(a, nullptr, std::make_shared<Number>(1));
    Settle();
    // A is already open, so neither new argument takes effect: shownWith keeps the single 1 and
    // the owner still has no motion.
    windows->Open(a, std::make_shared<FadeUIMotion>(), std::make_shared<Number>(2));
    EXPECT_THAT(a->shownWith, ElementsAre(1));
    EXPECT_FALSE(a->Owner().Pin()->Motion()) << "the transition of the second opening is ignored";
    b = Make("B");
    // No frame runs between this call and CloseAll(), so B is still loading when it is told to
    // close.
    windows->Open(b);
    EXPECT_EQ(windows->TopWindowName(), "Journaled<OrlimGame::OrlimWindow>");
    journal.clear();
    windows->CloseAll(false);
    EXPECT_THAT(journal, ElementsAre("A OnClosing", "A CLOSE", "A OnClosed", "A CLOSED")) << "B waits for its template";
    EXPECT_TRUE(windows->IsOpened(b));
    Settle();
    // B's close is held back until its template is there. It then goes through its whole show
    // before closing, so listeners get matching pairs of events even for a window closed early.
    EXPECT_THAT(journal, ElementsAre("A OnClosing", "A CLOSE", "A OnClosed", "A CLOSED", "B OnShowing", "B SHOW",
                                     "B OnShowed", "B SHOWED", "B OnClosing", "B CLOSE", "B OnClosed", "B CLOSED"));
    EXPECT_FALSE(windows->TopWindow());
    EXPECT_FALSE(backdrop->IsActive());
    journal.clear();
    // Both ways of closing are tried on a window that is already closed; neither may raise a
    // second round of events.
    windows->Close(a, true);
    a->Close(true);
    EXPECT_TRUE(journal.empty()) << "closing a window that is not open does nothing";
}

TEST_F(Windows, AWindowClosedWithItsTransitionWhileLoadingIsShownThenClosedAndDestroyed) {
    a = Make("A");
    // Without caching, the finished close destroys the window instead of keeping it for reuse,
    // hence the cached count of 0 below.
    a->isCache = false;
    windows->Open(a, std::make_shared<PopUpUIMotion>(0.3f));
    // The close waits for the load and the show, and until it really begins the window still
    // counts as opened.
    windows->CloseAll(true);
    EXPECT_TRUE(windows->IsOpened(a)) << "it leaves the list when its close begins";
    Settle();
    EXPECT_THAT(journal, ElementsAre("A OnShowing", "A SHOW", "A OnClosing", "A CLOSE", "A OnClosed", "A CLOSED"));
    EXPECT_FALSE(windows->TopWindow());
    EXPECT_TRUE(a->IsDistroyed());
    EXPECT_EQ(windows->CachedCount(), 0u);
    EXPECT_FALSE(backdrop->IsActive());
}

TEST_F(Windows, AWindowWithoutItsTemplateLeavesTheOpenWindowsSoTheBackKeyPassesOn) {
    // The path names no template, so the load fails. The window must then drop out of the open
    // list, or it would remain the top window without anything on screen.
    auto lost = Visitor::Logic()->Instance<Dialog>("UI/Nowhere", false, {});
    windows->Open(lost);
    Settle();
    // Discards whatever the failed load left in errors before the test goes on with a normal
    // window.
    errors.clear();
    EXPECT_FALSE(windows->IsOpened(lost));
    EXPECT_FALSE(windows->TopWindow());
    a = Make("A");
    windows->Open(a);
    Settle();
    EXPECT_TRUE(windows->IsTopWindow(a));
}

TEST_F(Windows, OpenWindowsAreFoundByNameAndTheTopOneByExactClass) {
    auto other = Screen<Other::Dialog>("Dialog");
    // No frames are needed here: a window is listed as opened, and as the top one, from the call
    // on.
    windows->Open(other);
    EXPECT_TRUE(windows->IsOpened<Other::Dialog>());
    EXPECT_TRUE(windows->IsOpened<Third::Dialog>()) << "the namespaces do not count";
    // The open dialog derives from OrlimWindow, but a base class matches neither by name nor by
    // exact type.
    EXPECT_FALSE(windows->IsOpened<OrlimWindow>());
    EXPECT_TRUE(windows->IsTopWindow<Other::Dialog>());
    EXPECT_FALSE(windows->IsTopWindow<Third::Dialog>()) << "the top window must be of that very class";
    EXPECT_FALSE(windows->IsTopWindow<OrlimWindow>());
    EXPECT_EQ(windows->TopWindowName(), "Dialog");
}

} // namespace
