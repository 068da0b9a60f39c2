/*
 * Follows a press of the escape key through the back handling, from the newest window over the
 * current view to the custom back event. The fixture sets up the view, window and back managers,
 * and each test arranges what is open before pressing the key. The close action of a mini game
 * panel stands beside that chain: it runs on the press without using the key up.
 */
#include "ScreensFixture.h"
#include "framework/core/back/ExampleBackManager.h"
#include "framework/core/screens/DarkModal.h"
#include "framework/core/screens/ViewManager.h"
#include "framework/core/screens/WindowManager.h"

#include <gmock/gmock.h>

using namespace OrlimGame;
using namespace OrlimGame::Testing;
using testing::ElementsAre;

namespace {

struct BackKey : ScreensTest {
    int customBacks = 0;

    BackKey() {
        // The backdrop is made first because the window manager takes it when it is created.
        auto backdrop = Visitor::Logic()->Instantiate<DarkModal>("UI/DarkModal", windowLayer);
        Visitor::SetView(ViewManager::Create(viewLayer));
        Visitor::SetWindow(WindowManager::Create(windowLayer, backdrop));
        Visitor::SetBack(BaseBackManager::Create<ExampleBackManager>());
        Visitor::Back()->AddListener(EventName::CUSTOM_BACK, EventHandle<>([this] { ++customBacks; }));
        // Lets the backdrop's template load before a test opens anything.
        Frames(5);
    }
    void Press() {
        // Down and up get a frame each, so that the back handling can see the key go down as a
        // change. The fixture ends the input frame after each of them.
        input->KeyDown("escape");
        Frames(1);
        input->KeyUp("escape");
        Frames(1);
    }
};

TEST_F(BackKey, TheNewestWindowClosesFirst) {
    auto older = Screen<Journaled<OrlimWindow>>("Dialog");
    auto newer = Screen<Journaled<OrlimWindow>>("Dialog");
    older->Listen("Older", journal);
    newer->Listen("Newer", journal);
    Visitor::Window()->Open(older);
    Visitor::Window()->Open(newer);
    Frames(5);
    journal.clear();
    Press();
    // The window notes OnBack before passing it to its base, so that line precedes the closing
    // ones. The older window writes nothing: one press closes one window.
    EXPECT_THAT(journal,
                ElementsAre("Newer OnBack", "Newer OnClosing", "Newer CLOSE", "Newer OnClosed", "Newer CLOSED"));
    EXPECT_TRUE(Visitor::Window()->IsTopWindow(older));
}

TEST_F(BackKey, AMiniGamePanelClosesOnceAndTheViewStillHearsTheKey) {
    auto view = Screen<Journaled<OrlimView>>("Room");
    view->Listen("View", journal);
    Visitor::View()->ChangeView(view);
    Frames(5);
    int panelCloses = 0;
    Visitor::SetMiniGameRootClose(Engine::Delegate<void()>([&] { ++panelCloses; }));
    journal.clear();
    // The first press runs the close action and clears it; the second finds none. The view hears
    // both, so the action does not swallow the key.
    Press();
    Press();
    EXPECT_EQ(panelCloses, 1);
    EXPECT_FALSE(Visitor::MiniGameRootClose());
    EXPECT_THAT(journal, ElementsAre("View OnBack", "View OnBack"));
    EXPECT_EQ(customBacks, 0);
}

TEST_F(BackKey, WithNeitherWindowNorViewTheGameHearsCustomBack) {
    int panelCloses = 0;
    Visitor::SetMiniGameRootClose(Engine::Delegate<void()>([&] { ++panelCloses; }));
    Press();
    // The custom event is what remains when no window or view can take the key.
    EXPECT_EQ(customBacks, 1);
    EXPECT_EQ(panelCloses, 1) << "the panel closes even when nothing else takes the key";
    EXPECT_FALSE(Visitor::GameCenter()->UIBack());
}

} // namespace
