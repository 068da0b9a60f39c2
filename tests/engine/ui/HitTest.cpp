/*
 * Taps points of an overlay canvas and checks which picture is clicked, by order among siblings,
 * group settings, clipping and sort order. Picture gives each image a Clicks component that writes
 * its object's name into the fixture's list, and Heard hands that list over and empties it, so an
 * expectation covers the taps since the previous one. Positions are offsets from the middle of the
 * screen, as At takes them.
 */
#include "InterfaceFixture.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Masks.h"
#include "engine/ui/UIImage.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

using testing::ElementsAre;

// Writes the name of its object when clicked.
class Clicks : public Component, public PointerClickHandler {
public:
    // Borrowed from the fixture; Picture sets it before a click can arrive.
    std::vector<std::string>* heard = nullptr;
    void OnPointerClick(const PointerEvent&) override { heard->push_back(Owner().Name()); }
};

class Touches : public InterfaceTest {
protected:
    Ref<UIImage> Picture(const std::string& name, glm::vec2 size, glm::vec2 position, Ref<SceneObject> parent = {}) {
        auto rect = Rect(name, size, position, parent);
        rect->Owner().AddComponent<Clicks>()->heard = &heard;
        return Add<UIImage>(rect);
    }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(Touches, TheLastSiblingIsDrawnAndTouchedOnTopAndChildrenOverTheirParent) {
    auto back = Picture("Back", {400, 400}, {0, 0});
    auto front = Picture("Front", {400, 400}, {200, 0});
    auto badge = Picture("Badge", {100, 100}, {150, 0}, back->OwnerRef());
    // Back spans -200 to 200, Front 0 to 400 and Badge 100 to 200. Back comes first among the
    // siblings, so its child lies under Front too.
    Tap(At({100, 0}));
    Tap(At({-100, 0}));
    Tap(At({150, 0}));
    EXPECT_THAT(Heard(), ElementsAre("Front", "Back", "Front")) << "the badge is under Front, as drawn";

    front->Owner().SetSiblingIndex(0);
    Tap(At({50, 0}));
    Tap(At({150, 0}));
    EXPECT_THAT(Heard(), ElementsAre("Back", "Badge"));

    // What is drawn in that order is what the pointer system reports, top first.
    const auto hits = app.Service<PointerSystem>().RaycastAll(At({150, 0}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object->Name(), "Badge");
    EXPECT_EQ(hits[1].object->Name(), "Back");
    EXPECT_EQ(hits[2].object->Name(), "Front");
}

TEST_F(Touches, AHiddenGroupStillTakesTouchesAndOneThatDoesNotBlockLetsThemThrough) {
    Picture("Under", {400, 400}, {0, 0});
    auto over = Picture("Over", {400, 400}, {0, 0});
    auto group = over->Owner().AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    Tap(At({0, 0}));
    group->SetBlocksRaycasts(false);
    Tap(At({0, 0}));
    group->SetBlocksRaycasts(true);
    over->SetRaycastTarget(false);
    Tap(At({0, 0}));
    EXPECT_THAT(Heard(), ElementsAre("Over", "Under", "Under"));
}

TEST_F(Touches, AClipCutsTouchesAndAHigherSortOrderIsOnTop) {
    auto view = Rect("View", {200, 200}, {0, 0});
    view->Owner().AddComponent<RectMask>();
    // The picture reaches 300 to either side but its view only 100, so a tap at 250 is within the
    // picture and outside the clip.
    Picture("Inside", {600, 100}, {0, 0}, view->OwnerRef());
    auto below = Picture("Below", {1000, 1000}, {0, 0});
    below->Owner().SetSiblingIndex(0);
    Tap(At({50, 0}));
    Tap(At({250, 0}));
    EXPECT_THAT(Heard(), ElementsAre("Inside", "Below")) << "outside the view its content is cut away";

    // A canvas of its own inside this one, placed by its rect transform, on top by its sort order.
    auto upper = Rect("Upper", {300, 300}, {250, 0});
    // First among the siblings, it would lie under the others by that order, so only the sort
    // order can bring Popup up: 5 beats 1 and loses to 9.
    upper->Owner().SetSiblingIndex(0);
    upper->Owner().AddComponent<Canvas>()->SetSortOrder(5);
    Picture("Popup", {100, 100}, {0, 0}, upper->OwnerRef());
    canvas->SetSortOrder(1);
    Tap(At({250, 0}));
    canvas->SetSortOrder(9);
    Tap(At({250, 0}));
    EXPECT_THAT(Heard(), ElementsAre("Popup", "Below"));
    EXPECT_EQ(upper->Owner().Position(), glm::vec3(1920 + 250, 1080, 0)) << "where its rect transform puts it";
}

} // namespace
} // namespace Engine::Testing
