/*
 * Builds small scenes, runs a layout in them and compares the children's local positions with
 * hand-worked coordinates. A layout starts in one of two ways: a pending one is carried out by
 * Frame(), while Reposition() acts within the call, so positions can be read straight after it.
 * The grid tests cover placing, snapping, pivot shifts, springs and the ordered child list. The
 * last test sizes a panel through a fitter that finds the root canvas by way of Visitor. Settings
 * are changed on a live grid between layouts, so later expectations depend on the steps before
 * them.
 */
#include "../drag/WorldPointerFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Visitor.h"
#include "framework/core/adaption/AdaptionModule.h"
#include "framework/core/adaption/CanvasAdaption.h"
#include "framework/core/components/SpringPosition.h"
#include "framework/interaction/layout/FullSizeFitter.h"
#include "framework/interaction/layout/OrlimGrid.h"

#include <gmock/gmock.h>

namespace OrlimGame::Testing {
namespace {

using Engine::Ref;
using Engine::SceneObject;

struct Grid : WorldPointerTest {
    /// A grid with `count` children named "c0", "c1", ... in child order.
    Ref<OrlimGrid> Make(int count) {
        // Nothing is laid out here: the children stay where they were created until the caller
        // runs Frame() or Reposition(), which leaves room to change the settings first.
        auto grid = World().CreateObject("Grid")->AddComponent<OrlimGrid>();
        for (int i = 0; i < count; ++i) {
            auto child = World().CreateObject("c" + std::to_string(i));
            child->SetParent(grid->OwnerRef());
        }
        return grid;
    }
    static std::vector<glm::vec2> Places(const SceneObject& object) {
        std::vector<glm::vec2> places;
        for (const auto& child : object.Children()) {
            // The explicit conversion from a three-part position drops z, so callers that care
            // about depth have to read it separately.
            places.emplace_back(child->LocalPosition());
        }
        return places;
    }
    static std::vector<std::string> Names(const OrlimGrid::Transforms& list) {
        std::vector<std::string> names;
        for (const auto& item : list) {
            names.push_back(item->Name());
        }
        return names;
    }
    static void ExpectPlaces(const SceneObject& object, const std::vector<glm::vec2>& expected) {
        auto places = Places(object);
        // A fatal assertion in a helper leaves only the helper. Here it keeps the loop from
        // indexing past the shorter list when the counts differ.
        ASSERT_EQ(places.size(), expected.size());
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_LT(glm::distance(places[i], expected[i]), 1e-5f)
                << "child " << i << " at (" << places[i].x << ", " << places[i].y << ")";
        }
    }
};

TEST_F(Grid, LaysOutRowsOrColumnsAndPutsThePivotOfTheBoundsAtTheOrigin) {
    struct Case {
        OrlimGrid::Arrangement arrangement;
        OrlimPivot pivot;
        std::vector<glm::vec2> expected;
    };
    using A = OrlimGrid::Arrangement;
    // The pivot moves the whole block after the cells are given out. Five children at two a line
    // span W = 1 and H = 2 in the horizontal case, so Center shifts by (-0.5, 1) and the last
    // child goes from (0, -2) to (-0.5, -1). In the vertical case W = 2 and H = 1, and BottomRight
    // shifts by (-2, 1).
    const Case cases[] = {
        {A::Horizontal, OrlimPivot::TopLeft, {{0, 0}, {1, 0}, {0, -1}, {1, -1}, {0, -2}}},
        {A::Horizontal, OrlimPivot::Center, {{-0.5f, 1}, {0.5f, 1}, {-0.5f, 0}, {0.5f, 0}, {-0.5f, -1}}},
        {A::Vertical, OrlimPivot::TopLeft, {{0, 0}, {0, -1}, {1, 0}, {1, -1}, {2, 0}}},
        {A::Vertical, OrlimPivot::BottomRight, {{-2, 1}, {-2, 0}, {-1, 1}, {-1, 0}, {0, 1}}},
    };
    for (const Case& c : cases) {
        auto grid = Make(5);
        grid->arrangement = c.arrangement;
        grid->pivot = c.pivot;
        // The limit counts along the line: two to a row when horizontal, two to a column when
        // vertical.
        grid->maxPerLine = 2;
        int told = 0;
        grid->onReposition = [&told] { ++told; };
        Frame();
        ExpectPlaces(grid->Owner(), c.expected);
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(grid->Enabled()) << "a grid is on only while a layout is pending";
        EXPECT_TRUE(grid->InitDone());
        // The callback holds a reference to this round's counter, so the grid is destroyed before
        // the round ends, and the next round starts without it.
        World().Destroy(grid->OwnerRef());
        Frame();
    }
}

TEST_F(Grid, SnapsToCellsHalvesToEvenAndAddsTheOffset) {
    auto grid = Make(2);
    grid->arrangement = OrlimGrid::Arrangement::CellSnap;
    // Halves go to the even neighbour: 2.5 becomes 2, -1.5 becomes -2 and 3.5 becomes 4, while 0.4
    // simply drops to 0.
    grid->Owner().Child(0)->SetLocalPosition({2.5f, -1.5f, 3});
    grid->Owner().Child(1)->SetLocalPosition({3.5f, 0.4f, 0});
    grid->Reposition();
    ExpectPlaces(grid->Owner(), {{2, -2}, {4, 0}});
    EXPECT_EQ(grid->Owner().Child(0)->LocalPosition().z, 3) << "z is kept";

    // Snapping still counts cells for the pivot: two in one line give W = 0 (lines) and H = 1 (cells).
    grid->pivot = OrlimPivot::Center;
    // Half of H = 1 is added to y, so -2 becomes -1.5 and 0 becomes 0.5. W is 0, so x stays on its
    // cell.
    grid->Reposition();
    ExpectPlaces(grid->Owner(), {{2, -1.5f}, {4, 0.5f}});
    // The result is stable only because halves go to even: 0.5 snaps back to 0 and -1.5 to -2
    // before 0.5 is added. Rounding 0.5 up to 1 would move the second child at each call.
    grid->Reposition(); // snapped back, then shifted the same again
    ExpectPlaces(grid->Owner(), {{2, -1.5f}, {4, 0.5f}});
    grid->pivot = OrlimPivot::TopLeft;

    grid->arrangement = OrlimGrid::Arrangement::Horizontal;
    grid->offset = {0.25f, 0.5f};
    // With the top left pivot there is no shift, so x is the column times the width plus the
    // offset: 1 * 2 + 0.25 = 2.25.
    grid->cellWidth = 2;
    grid->Reposition();
    ExpectPlaces(grid->Owner(), {{0.25f, 0.5f}, {2.25f, 0.5f}});
}

TEST_F(Grid, AnInactiveChildTakesNoCellButIsShiftedAtEveryLayout) {
    auto grid = Make(3);
    grid->hideInactive = true;
    grid->pivot = OrlimPivot::Center;
    auto hidden = grid->Owner().Child(1);
    // Switched off before the first frame, so that no layout has yet given this child a cell of
    // its own.
    hidden->SetActive(false);
    Frame();
    // Two cells in one line: W = 1, H = 0, so everything moves by (-0.5, 0).
    ExpectPlaces(grid->Owner(), {{-0.5f, 0}, {-0.5f, 0}, {0.5f, 0}});
    EXPECT_EQ(grid->GetChildList().size(), 2u);
    // The visible children are placed afresh from their cells, but the hidden one is shifted from
    // where it stands, so its x goes from -0.5 to -1.
    grid->Reposition();
    EXPECT_LT(glm::distance(glm::vec2(hidden->LocalPosition()), glm::vec2(-1, 0)), 1e-5f);
}

TEST_F(Grid, TheFirstLayoutPlacesAndLaterOnesSpring) {
    auto grid = Make(2);
    grid->animateSmoothly = true;
    // Smooth movement is already asked for, yet the first layout sets the positions directly and
    // adds no spring component.
    Frame();
    ExpectPlaces(grid->Owner(), {{0, 0}, {1, 0}});
    EXPECT_FALSE(grid->Owner().Child(0)->GetComponent<SpringPosition>());

    grid->cellWidth = 3;
    // Passing false requests nothing, so the grid stays switched off after its first layout.
    grid->SetRepositionNow(false);
    EXPECT_FALSE(grid->Enabled());
    // Written by name, as a scene's event list writes it.
    void* owner = grid->Type()->Adjust(*grid.Get());
    Engine::ReadContext context;
    const Engine::Node yes = Engine::Node::Text("true");
    // The text node is converted to the method's argument on the way in, so "true" leaves a layout
    // pending just as a direct call would.
    grid->Type()->FindMethod("repositionNow", owner)->call(owner, &yes, context);
    EXPECT_TRUE(grid->RepositionPending());
    Frame();
    EXPECT_FALSE(grid->RepositionPending());
    EXPECT_FALSE(grid->Enabled());
    auto second = grid->Owner().Child(1);
    auto spring = second->GetComponent<SpringPosition>();
    ASSERT_TRUE(spring);
    EXPECT_TRUE(spring->ignoreTimeScale);
    EXPECT_EQ(spring->strength, 15);
    EXPECT_LT(second->LocalPosition().x, 3) << "still on its way";

    // The argument stands in for animateSmoothly. The running spring has to be stopped too, or it
    // would go on pulling the child after it was placed.
    grid->Reposition(false);
    EXPECT_FALSE(spring->Enabled()) << "placed at once, the spring is stopped";
    ExpectPlaces(grid->Owner(), {{0, 0}, {3, 0}});
    EXPECT_TRUE(grid->animateSmoothly) << "the flag is replaced for that call only";

    // The pivot shift moves the springs' targets, so the children settle where a direct layout puts them.
    grid->pivot = OrlimPivot::Center;
    grid->cellWidth = 1;
    grid->Reposition();
    EXPECT_TRUE(spring->Enabled());
    // The springs approach their targets over many frames, so the loop runs long enough for the
    // remaining distance to fall below the tolerance of ExpectPlaces. The targets are 0 and 1,
    // shifted by -0.5.
    for (int i = 0; i < 240; ++i) {
        Frame();
    }
    ExpectPlaces(grid->Owner(), {{-0.5f, 0}, {0.5f, 0}});
}

TEST_F(Grid, ListsSortsAddsAndRemovesChildren) {
    auto grid = World().CreateObject("Grid")->AddComponent<OrlimGrid>();
    // The names are chosen so that case and digits both matter. With case ignored, "a10" precedes
    // "A2" because the characters 1 and 2 are compared, not the numbers 10 and 2.
    for (const char* name : {"b", "B", "a10", "A2"}) {
        World().CreateObject(name)->SetParent(grid->OwnerRef());
    }
    Frame();
    grid->sorting = OrlimGrid::Sorting::Alphabetic;
    EXPECT_THAT(Names(grid->GetChildList()), testing::ElementsAre("a10", "A2", "b", "B"));
    grid->arrangement = OrlimGrid::Arrangement::CellSnap;
    EXPECT_THAT(Names(grid->GetChildList()), testing::ElementsAre("b", "B", "a10", "A2")) << "snapping never sorts";
    grid->arrangement = OrlimGrid::Arrangement::Horizontal;

    grid->sorting = OrlimGrid::Sorting::Custom;
    EXPECT_THAT(Names(grid->GetChildList()), testing::ElementsAre("b", "B", "a10", "A2"))
        << "the base hook keeps order";
    // A negative result puts a first, so longer names lead: for "a10" against "A2" it is 2 - 3 =
    // -1. The sizes are cast before subtracting because an unsigned difference would wrap.
    grid->onCustomSort = [](const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
        return static_cast<int>(b->Name().size()) - static_cast<int>(a->Name().size());
    };
    EXPECT_THAT(Names(grid->GetChildList()), testing::ElementsAre("a10", "A2", "b", "B")) << "ties keep child order";

    grid->sorting = OrlimGrid::Sorting::None;
    // Puts the children in one row, so they share the same y and the vertical sort that follows
    // has only ties, which keep child order.
    grid->Reposition();
    grid->sorting = OrlimGrid::Sorting::Vertical;
    grid->arrangement = OrlimGrid::Arrangement::Vertical;
    EXPECT_THAT(Names(grid->GetChildList()), testing::ElementsAre("b", "B", "a10", "A2"));
    // The highest y comes first, so the fourth child now leads the list. GetChild and GetIndex
    // count in this sorted order, not in child order.
    grid->Owner().Child(3)->SetLocalPosition({0, 5, 0});
    EXPECT_EQ(grid->GetChild(0)->Name(), "A2");
    EXPECT_FALSE(grid->GetChild(-1));
    EXPECT_FALSE(grid->GetChild(4));
    EXPECT_EQ(grid->GetIndex(grid->Owner().Child(3)), 0);
    grid->sorting = OrlimGrid::Sorting::None;
    grid->arrangement = OrlimGrid::Arrangement::Horizontal;

    auto stray = World().CreateObject("Stray");
    EXPECT_EQ(grid->GetIndex(stray), -1);
    EXPECT_FALSE(grid->RemoveChild(stray));
    // The layout runs inside the call: the stray becomes the fifth in the row and stands at x = 4
    // without a frame in between.
    grid->AddChild(stray);
    EXPECT_EQ(stray->Parent(), grid->OwnerRef());
    EXPECT_EQ(stray->LocalPosition().x, 4);
    // The four that remain close the gap at once, which moves the stray from 4 to 3.
    EXPECT_TRUE(grid->RemoveChild(grid->Owner().Child(0)));
    EXPECT_EQ(grid->Owner().ChildCount(), 5u) << "a removed child stays under the grid";
    EXPECT_EQ(grid->Owner().Child(1)->LocalPosition().x, 0);
    EXPECT_EQ(stray->LocalPosition().x, 3);
    grid->AddChild({});
    EXPECT_TRUE(errors.empty());
}

TEST_F(Grid, AFitterMatchesTheRootCanvasPlusItsMargins) {
    auto fitted = World().CreateObject("Panel");
    auto rect = fitted->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({100, 100});
    auto fitter = fitted->AddComponent<FullSizeFitter>();
    fitter->expandX = 10;
    fitter->expandY = 20;
    Frame();
    EXPECT_EQ(rect->Size(), glm::vec2(100, 100)) << "no adaptation module, no change";

    auto canvas = World().CreateObject("UIRoot")->AddComponent<Engine::Canvas>();
    auto module = std::make_shared<AdaptionModule>();
    module->canvasAdaption = std::make_shared<CanvasAdaption>();
    module->canvasAdaption->SetAsset(canvas->OwnerRef());
    Visitor::SetAdaption(module);
    Frame();
    // The root canvas measures 1920 by 1080, and the margins of 10 and 20 are added to it.
    EXPECT_EQ(rect->Size(), glm::vec2(1930, 1100));

    rect->SetSizeDelta({100, 100});
    fitter->excuteCondition = FullSizeFitter::ExcuteCondition::onEnable;
    Frame();
    EXPECT_EQ(rect->Size(), glm::vec2(100, 100));
    // The fitter is already on, so it has to go off first for the switch-on to count. The fit then
    // happens inside SetEnabled, with no frame needed.
    fitter->SetEnabled(false);
    fitter->SetEnabled(true);
    EXPECT_EQ(rect->Size(), glm::vec2(1930, 1100));
}

} // namespace
} // namespace OrlimGame::Testing
