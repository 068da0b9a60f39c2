/*
 * Checks components that treat several drawers as one: a renderer group with shared alpha, order
 * and bounds, a canvas group that also fades skeletons, and the events told when a drawer enters
 * or leaves view. The fixture opens a window on a driver without a display and adds a draw step,
 * so that running a frame really draws through a camera. Visibility depends on those frames, while
 * alpha, order and bounds are read straight after they are set.
 */
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/components/OrlimCanvasGroup.h"
#include "framework/core/components/OrlimRendererGroup.h"
#include "framework/core/components/RendererEvent.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace OrlimGame;

namespace {

/// A run that draws into a window of SDL's dummy driver through one camera at the origin.
struct RenderGroups : testing::Test {
    Engine::Application app;
    Engine::Renderer* renderer = nullptr;
    std::shared_ptr<Engine::Sprite> sprite;

    // Done here and not in a constructor because ASSERT_TRUE has to be able to return. If the
    // window can't be opened, the rest of the setup and the test's body are skipped, so `renderer`
    // is not used while null.
    void SetUp() override {
        // Has to come before the window is opened. The last argument of 0 keeps a driver that the
        // environment already names.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        auto window = Engine::Window::Open({}, error);
        ASSERT_TRUE(window) << error;
        renderer = &app.AddService(std::make_shared<Engine::Renderer>(window));
        // Drawing is hooked into the frame's draw phase; without this step a frame would show
        // nothing to the camera and the visibility checks would have nothing to go on.
        app.AddFrameStep(Engine::FramePhase::Draw, [this] { renderer->DrawFrame(); });
        app.GetWorld().CreateScene("Test");
        app.GetWorld().CreateObject("Camera")->AddComponent<Engine::Camera>();
        sprite = Engine::Sprite::Whole(Engine::Texture::FromImage(Engine::Image(100, 100)));
    }

    // The colour has three different channels and full alpha, so a test can tell a change of alpha
    // from a change of the whole colour.
    Engine::Ref<Engine::SpriteRenderer> AddSprite(const Engine::Ref<Engine::SceneObject>& object, glm::vec3 at) {
        object->SetPosition(at);
        auto drawn = object->AddComponent<Engine::SpriteRenderer>();
        drawn->SetSprite(sprite);
        drawn->SetColor({0.2f, 0.4f, 0.6f, 1});
        return drawn;
    }
    Engine::Ref<Engine::SceneObject> Child(const Engine::Ref<Engine::SceneObject>& parent, const char* name) {
        auto child = app.GetWorld().CreateObject(name);
        child->SetParent(parent, false);
        return child;
    }
};

// An empty list and a list of missing entries differ: the first counts as visible, the second does
// not. Reading the bounds and setting the alpha must both cope with a missing entry.
TEST_F(RenderGroups, AnEmptyGroupHasNoAlphaAndCountsAsVisible) {
    auto group = app.GetWorld().CreateObject("Empty")->AddComponent<OrlimRendererGroup>();
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_TRUE(group->IsVisible());
    EXPECT_EQ(group->RenderBound(), Bounds());
    group->rendererList.push_back({});
    EXPECT_EQ(group->RenderBound(), Bounds()) << "a missing first entry";
    group->SetAlpha(0.5f);
    EXPECT_FALSE(group->IsVisible()) << "a list of nothing that shows";
}

// The group fills its list as it is added, from its own object and the active children. The
// drawers and the deactivation therefore have to come first.
TEST_F(RenderGroups, AGroupFindsItsActiveDrawersAndChangesThemTogether) {
    auto root = app.GetWorld().CreateObject("Group");
    auto own = AddSprite(root, {0, 0, 0});
    auto shown = AddSprite(Child(root, "Shown"), {4, 1, 0});
    auto hidden = Child(root, "Hidden");
    AddSprite(hidden, {-20, 0, 0});
    hidden->SetActive(false);
    auto group = root->AddComponent<OrlimRendererGroup>();
    ASSERT_EQ(group->rendererList.size(), 2u) << "not the inactive child's";

    // A missing entry among real ones: alpha, order and bounds below must pass over it and still
    // reach the others.
    group->rendererList.push_back({});
    group->SetAlpha(0.25f);
    EXPECT_EQ(shown->GetColor(), Engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    group->SetSortingOrder(7);
    EXPECT_EQ(own->Order(), 7);
    EXPECT_EQ(shown->Order(), 7);
    const Bounds box = group->RenderBound();
    // The group's box is the smallest one around both drawers. The hidden child at x -20 would
    // stretch it far to the left if it were counted.
    EXPECT_EQ(box, Bounds::MinMax(glm::min(OrlimTool::WorldBounds(*own).Min(), OrlimTool::WorldBounds(*shown).Min()),
                                  glm::max(OrlimTool::WorldBounds(*own).Max(), OrlimTool::WorldBounds(*shown).Max())));
    // The two centres are 4 apart and each sprite adds half its width on its outer side, so the
    // box must be wider than 4.
    EXPECT_GT(box.size.x, 4);
}

// Each move is followed by a frame, because being seen is decided while drawing. At x 100 the
// object is out of the camera's view. Deactivating it is told at once: the last "invisible"
// arrives without another frame.
TEST_F(RenderGroups, VisibilityIsToldAsCamerasStartAndStopShowingTheDrawer) {
    auto object = app.GetWorld().CreateObject("Seen");
    auto drawn = AddSprite(object, {0, 0, 0});
    auto events = object->AddComponent<RendererEvent>();
    auto group = object->AddComponent<OrlimRendererGroup>();
    std::vector<std::string> told;
    events->On_BecameVisible = [&] { told.push_back("visible"); };
    events->On_BecameInvisible = [&] { told.push_back("invisible"); };
    app.Frame(1.0f / 60);
    EXPECT_TRUE(group->IsVisible());
    object->SetPosition({100, 0, 0});
    app.Frame(1.0f / 60);
    EXPECT_FALSE(group->IsVisible());
    object->SetPosition({0, 0, 0});
    app.Frame(1.0f / 60);
    object->SetActive(false);
    EXPECT_THAT(told, testing::ElementsAre("visible", "invisible", "visible", "invisible"));
}

// The skeleton gets the alpha through its colour, while the group on the same object gets it
// directly. The colour's other channels must not change.
TEST_F(RenderGroups, ACanvasGroupFadesTheInterfaceSkeletonsBelowIt) {
    auto root = app.GetWorld().CreateObject("Panel");
    auto own = root->AddComponent<Engine::CanvasGroup>();
    auto figure = Child(root, "Figure");
    auto skeleton = figure->AddComponent<Engine::CanvasSkeleton>();
    skeleton->SetColor({0.5f, 0.6f, 0.7f, 1});
    auto fade = root->AddComponent<OrlimCanvasGroup>();
    fade->SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.3f);
    EXPECT_FLOAT_EQ(own->Alpha(), 0.3f);
    EXPECT_EQ(skeleton->GetColor(), Engine::Color(0.5f, 0.6f, 0.7f, 0.3f));
    // The test never gives the figure a CanvasGroup; it came with the components. It ignores its
    // parents and keeps alpha 1, so the 0.3 already in the skeleton's colour is not applied a
    // second time, which would leave 0.09.
    auto figureGroup = figure->GetComponent<Engine::CanvasGroup>();
    ASSERT_TRUE(figureGroup);
    EXPECT_TRUE(figureGroup->IgnoreParentGroups());
    EXPECT_TRUE(figureGroup->Interactable());
    EXPECT_FLOAT_EQ(figureGroup->Alpha(), 1) << "only the first group found takes the alpha";
}

} // namespace
