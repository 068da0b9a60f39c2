/*
 * Runs the pick-up and fade-to-dark tree nodes through real frames and checks what the save and
 * the screen hold at each stage. The fixture prepares the pack, the save records, the renderer,
 * the camera and the tree ticking; each test then starts a tree from text, lets frames pass and
 * reads the tree's status beside the window, backpack or fade state. A tree does nothing until a
 * frame has run, so a status check comes after Frames or Run.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/CameraFade.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/progress/PropManager.h"
#include "game/core/progress/PropSaveData.h"
#include "game/interface/windows/PropPickEffectHandleWindow.h"
#include "tests/game/behaviour/TaskFixture.h"
#include "tests/game/interface/ScreenFixture.h"

#include <cstdlib>

using namespace Quarrow;
using Engine::TaskStatus;
using OrlimGame::Visitor;

namespace {

/// The shipped pick-up card and the screen fade, with trees.
struct WindowTasks : Testing::ScreenFixture {
    WindowTasks() {
        UseShippedPack();
        Pack("Config/Prop.csv", "ID,NameKey,UIIcon,UsageCount,DescKey\n"
                                "apple,name_apple,apple,1,desc_apple\n"
                                "stamp,name_stamp,stamp,1,desc_stamp\n");
        // The names match the UIIcon column above; both icons are copies of one shipped picture.
        for (const char* icon : {"apple", "stamp"}) {
            Pack(std::string("Icon/PropIcon/") + icon + ".png",
                 Read(std::filesystem::path(QUARROW_PACK_DIR) / "Art/Effects/EffectParts.png"));
        }
        Reindex();
        auto store = Saves().Default();
        store->RegisterSubData(PropSaveData::Shared());
        store->RegisterSubData(PropBackpackSaveData::Shared());
        // The card starts where the anchor is seen through the scene camera.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        // The dummy driver set above lets SDL open a window without a display. It has to be in the
        // environment before Window::Open, and the 0 keeps a driver that is already set there.
        std::string error;
        auto window = Engine::Window::Open(Engine::WindowOptions{}, error);
        EXPECT_TRUE(window) << error;
        app.AddService(std::make_shared<Engine::Renderer>(window, glm::vec2(1920, 1080)));
        auto camera = app.GetWorld().CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>()->SetOrthographicSize(10.8f);
        app.GetWorld().CreateObject("Shelf")->SetLocalPosition({-4, 2, 0});
        Testing::AddTrees(app);
    }
    Engine::Ref<Engine::BehaviourTree> RunTree(const std::string& text) {
        return Testing::RunTree(app, app.GetWorld().CreateObject("Tree"), text);
    }
    // Gives "" both for an absent key and for a stored empty text, so the two look alike here.
    static std::string Pending() { return Saves().Default()->GetString(PropManager::PendingKey, ""); }
    static bool InBackpack(const std::string& prop) { return Visitor::PropMgr().ContainsPropInBackpack(prop); }
};

TEST_F(WindowTasks, TheCardKeepsItsPropPendingUntilTheHandOverAndAPickWhileItShowsGoesStraightIn) {
    auto card = RunTree("tree: {Quarrow.Nodes.PickUpProp: {propID: apple, anchor: /Shelf, isCanPlayAnim: true}}");
    // One frame ends the task: it succeeds while the card is still up, so the tree does not wait
    // for the hand-over.
    Frames(1);
    EXPECT_EQ(card->Status(), TaskStatus::Success);
    auto window = PropPickEffectHandleWindow::Instance();
    EXPECT_TRUE(Visitor::Window()->IsOpened(window));
    EXPECT_TRUE(Visitor::PropMgr().HavePickedProp("apple"));
    EXPECT_EQ(Pending(), "apple") << "a quit before the hand-over loses nothing";
    EXPECT_FALSE(InBackpack("apple"));

    // The card shows one pick at a time; this one would be lost if it waited for it.
    auto second = RunTree("tree: {Quarrow.Nodes.PickUpProp: {propID: stamp, anchor: /Shelf, isCanPlayAnim: true}}");
    // This pick ends in the backpack within its frame, and the pending entry still names the apple
    // alone.
    Frames(1);
    EXPECT_EQ(second->Status(), TaskStatus::Success);
    EXPECT_TRUE(InBackpack("stamp"));
    EXPECT_EQ(Pending(), "apple");

    Run(2.5f);
    EXPECT_TRUE(InBackpack("apple"));
    EXPECT_EQ(Pending(), "");
    EXPECT_FALSE(Visitor::Window()->IsOpened(window));
}

TEST_F(WindowTasks, TheFadeToDarkHoldsTheTreeUntilTheScreenIsDark) {
    auto fade = RunTree("tree: {Quarrow.Nodes.CameraFadeLightToDark: {duration: 0.5}}");
    // With a duration of 0.5, 0.3 falls inside the fade and 0.3 + 0.4 = 0.7 lies past its end.
    Run(0.3f);
    EXPECT_EQ(fade->Status(), TaskStatus::Running);
    Run(0.4f);
    EXPECT_EQ(fade->Status(), TaskStatus::Success);
    EXPECT_EQ(Visitor::CameraFade()->GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);
}

} // namespace
