#include "WorldPointerFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Masks.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIImage.h"
#include "framework/interaction/drag/OrlimDragInput.h"
#include "framework/interaction/drag/OrlimDragScrollView.h"

namespace OrlimGame::Testing {
namespace {

using Engine::RectTransform;
using Engine::Ref;
using Engine::SceneObject;

/// Two lists 1200 high behind views 400 high, side by side on an overlay canvas, and a row of the left one that is
/// dragged itself, so that its drags rise no further, and passes them on.
struct DragScrollView : WorldPointerTest {
    void SetUp() override {
        WorldPointerTest::SetUp();
        root = World().CreateObject("Canvas");
        root->AddComponent<Engine::Canvas>();
        left = List("Left", {-300, 0});
        right = List("Right", {300, 0});
        row = Rect("Row", {400, 100}, {0, -50}, left->Content()->OwnerRef());
        row->SetAnchors({0.5f, 1}, {0.5f, 1});
        row->Owner().AddComponent<Engine::UIImage>();
        row->Owner().AddComponent<OrlimDragInput>();
        forward = row->Owner().AddComponent<OrlimDragScrollView>();
        Frame();
    }
    Ref<RectTransform> Rect(const std::string& name, glm::vec2 size, glm::vec2 position, Ref<SceneObject> parent) {
        auto object = World().CreateObject(name);
        object->SetParent(parent, false);
        auto rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    Ref<Engine::ScrollView> List(const std::string& name, glm::vec2 at) {
        auto view = Rect(name, {400, 400}, at, root);
        view->Owner().AddComponent<Engine::UIImage>();
        view->Owner().AddComponent<Engine::RectMask>();
        auto content = Rect(name + "Content", {400, 1200}, {}, view->OwnerRef());
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        auto scroll = view->Owner().AddComponent<Engine::ScrollView>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetInertia(false);
        return scroll;
    }
    /// Drags the row 200 up from its middle, which lies 50 below the top of its list.
    void DragRow() {
        const glm::vec2 at = glm::vec2(row->Owner().Position()) / 100.0f;
        Drag(at, at + glm::vec2(0, 2), 8);
    }
    static float Shown(const Ref<Engine::ScrollView>& scroll) { return scroll->Content()->AnchoredPosition().y; }

    Ref<SceneObject> root;
    Ref<Engine::ScrollView> left, right;
    Ref<RectTransform> row;
    Ref<OrlimDragScrollView> forward;
};

TEST_F(DragScrollView, DraggingARowScrollsTheViewAboveItAndFollowsItToAnother) {
    EXPECT_TRUE(forward->scrollView == left) << "found above the row when it started";
    EXPECT_TRUE(forward->mAutoFind);
    DragRow();
    EXPECT_NEAR(Shown(left), 200, 1e-2f);

    // Moved under the other list and switched on again, it forwards there.
    row->Owner().SetActive(false);
    row->Owner().SetParent(right->Content()->OwnerRef(), false);
    row->Owner().SetActive(true);
    EXPECT_TRUE(forward->scrollView == right);
    DragRow();
    EXPECT_NEAR(Shown(right), 200, 1e-2f);
    EXPECT_NEAR(Shown(left), 200, 1e-2f) << "the first list stays where it was";

    // Switched off, it forwards nothing: the row's drag stays the row's.
    right->SetVerticalNormalizedPosition(1);
    forward->SetEnabled(false);
    EXPECT_FALSE(forward->mScroll);
    DragRow();
    EXPECT_NEAR(Shown(right), 0, 1e-2f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DragScrollView, AViewSetByHandIsKeptWhereverTheRowLies) {
    forward->Owner().SetActive(false);
    forward->scrollView = right;
    forward->mAutoFind = false;
    forward->Owner().SetActive(true);
    EXPECT_TRUE(forward->scrollView == right);
    DragRow();
    EXPECT_NEAR(Shown(right), 200, 1e-2f);
    EXPECT_NEAR(Shown(left), 0, 1e-2f) << "the list the row lies in does not move";
}

} // namespace
} // namespace OrlimGame::Testing
