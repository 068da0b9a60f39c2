/*
 * Checks the prompt layer that points a player to a spot: frames that darken the screen around an
 * area, and texts placed beside an anchor. The fixture builds the layer from a template, lets one
 * frame pass and then takes the PromptManager from it; the tests call the manager directly or
 * reach it through tree actions and the fade event. Recycled prompts remain as inactive children
 * for reuse, so what is shown has to be judged by active children or ShownCount, not by the number
 * of children.
 */
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/BehaviourTrees.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/resources/DataFile.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/EventCenter.h"
#include "framework/core/EventName.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/core/tools/ObjectTools.h"
#include "framework/data/localization/LocalizationManager.h"
#include "game/interface/widgets/prompts/PromptManager.h"
#include "game/interface/windows/MaskWindow.h"
#include "tests/game/interface/ScreenFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;

namespace {

/// The start scene's prompt layer, with its shipped frame and text, over a canvas of the design size.
struct Prompts : Testing::ScreenFixture {
    Engine::Ref<Engine::SceneObject> layer;
    Engine::Ref<PromptManager> manager;

    Prompts() {
        UseShippedPack();
        Visitor::Localization().Init(OrlimGame::LanguageId::English, OrlimGame::LanguageId(-1),
                                     OrlimGame::LanguageId::English);
        auto& trees = app.AddService(std::make_shared<Engine::BehaviourTrees>());
        // The lambda holds a reference to the trees service, which the app owns, so the step is
        // valid as long as the app keeps that service.
        app.AddFrameStep(Engine::FramePhase::Animate, [&trees] { trees.Tick(); });
        // The two templates are inactive and lie beside Frames and Texts, not inside them, so
        // Shown never counts them.
        Pack("Test/Prompts.yaml", R"(name: Prompts
layer: UI
components:
  - RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
  - Quarrow.PromptManager: {bg: ./Veil, promptAreaFrameParent: ./Frames, promptTextParent: ./Texts,
                            promptAreaFrameTemplate: ./FrameTemplate, promptTextTemplate: ./TextTemplate}
children:
  - {name: Veil, layer: UI, components: [RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}, Image: {}]}
  - {name: Frames, layer: UI, components: [RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}]}
  - {name: Texts, layer: UI, components: [RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}]}
  - {use: UI/Parts/PromptFrame, name: FrameTemplate, active: false}
  - {use: UI/Parts/PromptText, name: TextTemplate, active: false}
)");
        // The new template has to be indexed before Load can find it.
        Reindex();
        auto prompts = resources->Load<Engine::Template>("Test/Prompts");
        layer = OrlimGame::OrlimTool::Instance(*prompts->Root(), topLayer);
        // The manager is asked for only after a frame, so that the new layer's components have
        // started.
        Frames(1);
        manager = PromptManager::instance();
    }
    // Alpha of the full-screen veil: 0 leaves the screen clear, and 0.5 is the dark reached behind
    // frames.
    float Veil() const { return layer->Find("Veil")->GetComponent<Engine::UIImage>()->GetColor().a; }
    std::vector<Engine::Ref<Engine::SceneObject>> Shown(const char* parent) const {
        std::vector<Engine::Ref<Engine::SceneObject>> shown;
        for (const auto& child : layer->Find(parent)->Children()) {
            // Recycled prompts are still children, so only active ones are kept, in child order.
            if (child->ActiveSelf()) {
                shown.push_back(child);
            }
        }
        return shown;
    }
    Engine::Ref<Engine::BehaviourTree> RunTree(const std::string& text) {
        std::string error;
        auto node = Engine::ReadDataText(text, "test.tree.yaml", error);
        EXPECT_TRUE(node) << error;
        auto tree = app.GetWorld().CreateObject("Tree")->AddComponent<Engine::BehaviourTree>();
        tree->SetAsset(Engine::ReadBehaviourTree(*node, app.Types()));
        // Enabling does not yield a result yet; the callers run frames before they look at the
        // status or the prompts.
        tree->EnableTree();
        return tree;
    }
};

TEST_F(Prompts, FramesDarkenTheScreenTextsDoNotAndARecycleClearsAllForReuse) {
    ASSERT_TRUE(manager);
    manager->SetPromptText({1000, 500, 0}, "teach_pick_apple", false, PromptOrientation::center);
    Run(0.5f);
    EXPECT_EQ(Veil(), 0.0f) << "a text alone leaves the screen as it is";
    // Two frames at once must share one veil: its alpha ends at 0.5, not at twice that.
    manager->SetPromptAreaFrame({600, 600, 0}, {300, 200}, false);
    manager->SetPromptAreaFrame({1600, 900, 0}, {500, 500}, false);
    Run(0.3f);
    EXPECT_FLOAT_EQ(Veil(), 0.5f);
    ASSERT_EQ(Shown("Frames").size(), 2u);
    // Index 1 is the second frame set, so its ring measures 500 by 500, while index 0 is the
    // first, by now fully faded in.
    EXPECT_EQ(Shown("Frames")[1]->Find("Ring")->GetComponent<Engine::RectTransform>()->SizeDelta(), glm::vec2(500));
    EXPECT_EQ(Shown("Frames")[0]->GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);

    // This count includes inactive children. If it is the same after the next frame is set, a
    // pooled one was used, as a new copy would raise it by one.
    const size_t made = layer->Find("Frames")->Children().size();
    manager->RecycleAllPrompt(true);
    EXPECT_TRUE(Shown("Frames").empty());
    EXPECT_TRUE(Shown("Texts").empty()) << "all at once";
    // The prompts vanish in the call itself, but the veil fades, so 0.2 s is waited to pass its
    // 0.15 s.
    Run(0.2f);
    EXPECT_EQ(Veil(), 0.0f) << "the veil lifts in 0.15 s";
    manager->SetPromptAreaFrame({600, 600, 0}, {300, 200}, false);
    EXPECT_EQ(layer->Find("Frames")->Children().size(), made) << "a pooled frame is used again";
}

TEST_F(Prompts, ATextLeftOfItsAnchorEndsThereAndOneToTheRightStartsThere) {
    // The pivot decides the side: x = 1 puts the box's right edge on the anchor, x = 0 its left
    // edge, and 0.5 centres it.
    for (auto [orientation, pivot] : {std::pair{PromptOrientation::left, glm::vec2(1, 0.5f)},
                                      std::pair{PromptOrientation::right, glm::vec2(0, 0.5f)},
                                      std::pair{PromptOrientation::center, glm::vec2(0.5f, 0.5f)}}) {
        manager->SetPromptText({1920, 1080, 0}, "teach_pick_apple", false, orientation);
        Frames(2);
        auto box = Shown("Texts").back()->Find("BG")->GetComponent<Engine::RectTransform>();
        EXPECT_EQ(box->Pivot(), pivot);
        // With the offset at zero, the pivot alone decides where the box lies.
        EXPECT_EQ(box->AnchoredPosition(), glm::vec2(0));
        // Clears the text before the next orientation, so that back() finds the one just set.
        manager->RecycleAllPrompt(false);
    }
}

TEST_F(Prompts, TreeActionsPlaceAndClearPromptsAndTheMaskAndAFadeToDarkClearsThemToo) {
    auto apple = app.GetWorld().CreateObject("Apple");
    RunTree("tree: {Sequence: [Quarrow.Nodes.PromptAreaFrameAction: {size: [400, 400], isUIPos: true, "
            "displayAnchor: /Apple}, Quarrow.Nodes.PromptTextAction: {promptID: teach_pick_apple, isUIPos: true, "
            "displayAnchor: /Apple}, Quarrow.Nodes.SetMaskWindowStateAction: {isOpen: true}]}\n");
    Frames(1);
    // All three actions finish in one frame. The count of 2 is one frame and one text; the mask is
    // a window and is not counted.
    EXPECT_EQ(manager->ShownCount(), 2u);
    EXPECT_TRUE(Visitor::Window()->IsOpened(MaskWindow::Instance()));

    RunTree("tree: {Sequence: [Quarrow.Nodes.PromptHideAction: {isNeedTween: true}, "
            "Quarrow.Nodes.SetMaskWindowStateAction: {isOpen: false}]}\n");
    // isNeedTween makes the prompts fade out, so time has to pass before the count is 0.
    Run(1);
    EXPECT_EQ(manager->ShownCount(), 0u);
    EXPECT_FALSE(Visitor::Window()->IsOpened(MaskWindow::Instance()));

    manager->SetPromptAreaFrame({600, 600, 0}, {300, 200}, false);
    Visitor::EventCenter().PostEvent(OrlimGame::EventName::ChangeFade, 0.3f, false);
    // No frame runs between the event and this check, so the prompts are cleared inside PostEvent.
    EXPECT_EQ(manager->ShownCount(), 0u) << "a scene change takes its prompts away";
}

TEST_F(Prompts, ThePropAreaPromptBeforeTheMainViewShowsNoFrameAndSucceeds) {
    // This fixture never opens the main view, so the action has no prop area to frame; it must
    // still succeed, or a sequence would stop at it.
    auto tree = RunTree("tree: Quarrow.Nodes.PromptPropAreaAction\n");
    Frames(1);
    EXPECT_EQ(tree->Status(), Engine::TaskStatus::Success);
    EXPECT_EQ(manager->ShownCount(), 0u);
    EXPECT_EQ(Veil(), 0.0f);
}

} // namespace
