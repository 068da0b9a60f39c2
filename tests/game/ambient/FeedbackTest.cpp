/*
 * Exercises the touch ripples, the layer fade, the screen borders, the button scale effect, the
 * sprite colour task and the frame rate control through a running application. The fixture builds
 * a ripple layer, wakes its control and lets one frame pass, so a test body starts with the layer
 * ready. Tests then feed input, events or direct calls, advance time with Frames or Run, and read
 * the state that the components leave. Services that a single test needs, such as the behaviour
 * trees or the frame pace, are added in that test before the components that use them.
 */
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/BehaviourTrees.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/FramePace.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/DataFile.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/EventCenter.h"
#include "framework/core/EventName.h"
#include "framework/core/Visitor.h"
#include "game/interface/widgets/feedback/FPSMgr.h"
#include "game/interface/widgets/feedback/InterfaceFeel.h"
#include "game/interface/widgets/feedback/ScreenBorders.h"
#include "game/interface/widgets/feedback/TouchRipples.h"
#include "tests/game/interface/ScreenFixture.h"

using namespace Quarrow;

namespace {

/// A ripple layer over the test's canvas, as the launcher keeps one.
struct Feedback : Testing::ScreenFixture {
    Engine::Ref<Engine::SceneObject> layer;
    Engine::Ref<Engine::CanvasGroup> group;

    Feedback() {
        // As the game's run does: a touch has begun for one physics step only.
        app.AddFrameStep(Engine::FramePhase::Fixed, [this] { input->AfterFixedStep(); });
        layer = app.GetWorld().CreateObject("Ripples");
        layer->SetParent(topLayer, false);
        layer->AddComponent<Engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
        group = layer->AddComponent<Engine::CanvasGroup>();
        // Set up off, as a file would give it: the control makes its pool when it wakes.
        layer->SetActive(false);
        // The ripple that gets copied is itself a child of the layer and is switched off, so it
        // counts in Children() but not in Ripples().
        auto ripple = app.GetWorld().CreateObject("Ripple");
        ripple->SetParent(layer, false);
        ripple->SetActive(false);
        ripple->AddComponent<Engine::RectTransform>();
        auto effect = ripple->AddComponent<ClickEffect>();
        effect->effectIcon = ripple->AddComponent<Engine::UIImage>();
        auto control = layer->AddComponent<MouseControl>();
        // The control's references are filled in while the layer is still off; it would otherwise
        // wake without the ripple, the parent and the group that it works with.
        control->ClickEffect = ripple;
        control->ClickEffectParent = layer->GetComponent<Engine::RectTransform>();
        control->canvasGroup = group;
        layer->SetActive(true);
        Frames(1);
    }
    // Counts the children whose own switch is on. Pooled ripples stay children of the layer when
    // they are done, so the plain number of children would not tell how many are showing.
    size_t Ripples() const {
        size_t shown = 0;
        for (const auto& child : layer->Children()) {
            shown += child->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(Feedback, ATouchMakesOneRippleThatGoesBackToItsPool) {
    input->PointerMoved({800, 600});
    input->ButtonDown(0, {800, 600});
    Frames(1);
    EXPECT_EQ(Ripples(), 1u);
    Run(0.5f);
    EXPECT_EQ(Ripples(), 0u) << "holding the finger makes no more, and the ripple is gone after 0.2 s";
    input->ButtonUp(0, {800, 600});
    // Taken once the first ripple has gone, so it covers the template and the pool. An equal
    // number after the second tap shows that no further object was created.
    const size_t made = layer->Children().size();
    Tap({300, 300});
    EXPECT_EQ(layer->Children().size(), made) << "the next one is reused";
}

TEST_F(Feedback, TheRippleLayerFadesWithTheScreen) {
    auto& events = OrlimGame::Visitor::EventCenter();
    // The arguments are the fade time and the direction: false ends at alpha 0, true at alpha 1.
    // Each wait of 0.4 s outlasts the 0.3 s fade, so the exact end values can be compared.
    events.PostEvent(OrlimGame::EventName::ChangeFade, 0.3f, false);
    Run(0.4f);
    EXPECT_EQ(group->Alpha(), 0.0f);
    events.PostEvent(OrlimGame::EventName::ChangeFade, 0.3f, true);
    Run(0.4f);
    EXPECT_EQ(group->Alpha(), 1.0f);
}

TEST_F(Feedback, BordersAreAsDeepAsTheSpaceBetweenThePlayAreaAndTheCanvasEdge) {
    auto borders = app.GetWorld().CreateObject("Borders")->AddComponent<GameBorderCtrl>();
    for (const char* side : {"top", "down", "left", "right"}) {
        auto renderer = app.GetWorld().CreateObject(side)->AddComponent<Engine::SpriteRenderer>();
        (std::string(side) == "top"    ? borders->top
         : std::string(side) == "down" ? borders->down
         : std::string(side) == "left" ? borders->left
                                       : borders->right) = renderer;
    }
    // A canvas of 3780 by 2160 leaves no space around the play area, so the depths are 0. The
    // lengths follow the canvas at 100 canvas units to one world unit: 3780 gives 37.8 and 2160
    // gives 21.6.
    borders->UpdateBg({3780, 2160});
    EXPECT_EQ(borders->top->Size(), glm::vec2(37.8f, 0));
    EXPECT_EQ(borders->left->Size(), glm::vec2(0, 21.6f));
    // The canvas is now 240 units higher than before. That space is shared by top and bottom, 120
    // each, which is 1.2 world units.
    borders->UpdateBg({3780, 2400});
    EXPECT_FLOAT_EQ(borders->down->Size().y, 1.2f);
}

TEST_F(Feedback, APressThenAnExitBringsTheElementBackToItsFirstScale) {
    auto button = app.GetWorld().CreateObject("Button");
    // A first scale other than 1 shows that the effect multiplies the element's own scale.
    // Hovering gives 2 * 1.1 = 2.2, and pressing gives 2 * 0.9 = 1.8, which is taken from the
    // first scale and not from the hovered 2.2.
    button->SetLocalScale({2, 2, 1});
    auto effect = button->AddComponent<UIClickEffect>();
    Frames(1);
    effect->OnPointerEnter({});
    Run(0.3f);
    EXPECT_NEAR(button->LocalScale().x, 2.2f, 1e-4f);
    effect->OnPointerDown({});
    Run(0.3f);
    EXPECT_NEAR(button->LocalScale().x, 1.8f, 1e-4f);
    effect->OnPointerExit({});
    Run(0.3f);
    EXPECT_NEAR(button->LocalScale().x, 2.0f, 1e-4f);
}

TEST_F(Feedback, TheSpriteColourTaskWaitsForItsTweenOnlyWhenAsked) {
    // The service and its tick have to be there before a tree is enabled, since the trees advance
    // only through this step.
    auto& trees = app.AddService(std::make_shared<Engine::BehaviourTrees>());
    app.AddFrameStep(Engine::FramePhase::Animate, [&trees] { trees.Tick(); });
    auto sprite = app.GetWorld().CreateObject("Sprite")->AddComponent<Engine::SpriteRenderer>();
    // Builds and starts a new tree on each call. The two trees differ only in delayComplete, so a
    // difference in their status comes from that switch alone.
    auto run = [&](bool wait) {
        std::string error;
        auto node = Engine::ReadDataText(std::string("tree: {Quarrow.Nodes.SpriteColorTweener: {sprite: /Sprite, from: "
                                                     "\"#000000\", to: \"#ffffff\", time: 1, delayComplete: ") +
                                             (wait ? "true" : "false") + "}}\n",
                                         "test.tree.yaml", error);
        auto tree = app.GetWorld().CreateObject("Tree")->AddComponent<Engine::BehaviourTree>();
        tree->SetAsset(Engine::ReadBehaviourTree(*node, app.Types()));
        tree->EnableTree();
        return tree;
    };
    auto quick = run(false);
    Frames(3);
    EXPECT_EQ(quick->Status(), Engine::TaskStatus::Success);
    EXPECT_LT(sprite->GetColor().r, 0.5f) << "while the colour still changes";
    auto patient = run(true);
    // The tween takes 1 s: after 0.5 s the waiting task is still running, and after 1.2 s in all
    // it has ended with the colour at its full value.
    Run(0.5f);
    EXPECT_EQ(patient->Status(), Engine::TaskStatus::Running);
    Run(0.7f);
    EXPECT_EQ(patient->Status(), Engine::TaskStatus::Success);
    EXPECT_EQ(sprite->GetColor().r, 1.0f);
}

} // namespace

namespace {

TEST_F(Feedback, TheFrameRateFollowsTheScreenWithoutWaitingForItsRefresh) {
    auto& pace = app.AddService(std::make_shared<Engine::FramePace>());
    // Both callbacks are set before FPSMgr exists, because it applies its settings within the
    // first frame.
    pace.refreshRate = [] { return 75; };
    // Starts as true so that the later false can only come from a call of onVSyncChanged.
    bool waits = true;
    pace.onVSyncChanged = [&waits](bool on) { waits = on; };
    app.GetWorld().CreateObject("Launcher")->AddComponent<FPSMgr>();
    Frames(1);
    EXPECT_EQ(pace.VSyncCount(), 0);
    EXPECT_FALSE(waits);
    EXPECT_EQ(pace.FrameRate(), 75);
}

} // namespace
