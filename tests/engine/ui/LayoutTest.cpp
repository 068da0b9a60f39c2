/*
 * Lays out children in columns and grids and checks where they land, with the expected numbers
 * worked out by hand. The tests build rectangles through InterfaceTest, run a frame so that the
 * layout takes effect, and measure corners with FromTopLeft; the last one calls RebuildLayout
 * instead and reads the result without a frame. Later steps of a test start from the state the
 * earlier ones left.
 */
#include "InterfaceFixture.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutPass.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

// The upper left corner of a rectangle from its parent's upper left, y down.
glm::vec2 FromTopLeft(const RectTransform& child) {
    // Rect gives x, y, width and height around the object's own pivot with y up, so y plus height
    // is the top edge. For a 400x1000 parent and a 100x100 child at local (-145, 440), both with
    // centred pivots, x is -145 - 50 + 200 = 5 and y is 500 - 490 = 10.
    const auto parent = RectTransform::Of(*child.Owner().Parent());
    const glm::vec4 outer = parent->Rect();
    const glm::vec4 inner = child.Rect();
    const glm::vec2 local(child.Owner().LocalPosition());
    return {local.x + inner.x - outer.x, (outer.y + outer.w) - (local.y + inner.y + inner.w)};
}

TEST_F(InterfaceTest, AColumnOverlapsByNegativeSpacingSkipsInactiveChildrenAndFitsItsContent) {
    auto list = Rect("List", {400, 1000});
    auto column = Add<VerticalLayout>(list);
    column->SetSpacing(-20);
    column->SetPadding({5, 0, 10, 10});
    auto fitter = Add<ContentSizeFitter>(list);
    fitter->SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
    auto a = Rect("A", {100, 100}, {}, list->OwnerRef());
    auto hidden = Rect("Hidden", {300, 300}, {}, list->OwnerRef());
    hidden->Owner().SetActive(false);
    auto c = Rect("C", {200, 50}, {}, list->OwnerRef());
    auto d = Rect("D", {150, 80}, {}, list->OwnerRef());
    Frame();
    // A runs from 10 to 110 and C starts 20 before its end, at 90; C ends at 140, so D starts at
    // 120.
    EXPECT_EQ(FromTopLeft(*a), glm::vec2(5, 10));
    EXPECT_EQ(FromTopLeft(*c), glm::vec2(5, 90)) << "20 up into A";
    EXPECT_EQ(FromTopLeft(*d), glm::vec2(5, 120));
    EXPECT_EQ(list->Size().y, 10 + 100 + 50 + 80 - 40 + 10) << "the hidden child takes no room";

    // Switched on, it takes its place in the next layout.
    hidden->Owner().SetActive(true);
    Frame();
    // Hidden now starts at 90 and ends at 390, so C starts at 370.
    EXPECT_EQ(FromTopLeft(*c), glm::vec2(5, 370));

    // Once the layout is off, nothing it placed moves, whatever changes.
    column->SetEnabled(false);
    const glm::vec3 where = d->Owner().LocalPosition();
    c->SetSizeDelta({200, 500});
    column->SetSpacing(100);
    auto late = Rect("Late", {10, 10}, {33, 44}, list->OwnerRef());
    Frame();
    EXPECT_EQ(d->Owner().LocalPosition(), where);
    EXPECT_EQ(late->AnchoredPosition(), glm::vec2(33, 44));
}

TEST_F(InterfaceTest, AGridFillsRowsFromItsCornerAndSpacingOfMinusACellStacksARow) {
    auto board = Rect("Board", {1000, 1000});
    auto grid = Add<GridLayout>(board);
    grid->SetCellSize({100, 80});
    grid->SetSpacing({10, 20});
    grid->SetConstraint(GridLayout::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    std::vector<Ref<RectTransform>> cells;
    for (int i = 0; i < 7; ++i) {
        cells.push_back(Rect("Cell" + std::to_string(i), {5, 5}, {}, board->OwnerRef()));
    }
    Frame();
    // A step is cell plus spacing, 110 across and 100 down; cell 4 is one step along each way.
    EXPECT_EQ(FromTopLeft(*cells[4]), glm::vec2(110, 100)) << "second row, second column";
    EXPECT_EQ(FromTopLeft(*cells[6]), glm::vec2(0, 200));
    EXPECT_EQ(cells[6]->Size(), glm::vec2(100, 80));
    grid->SetStartCorner(GridLayout::Corner::LowerRight);
    Frame();
    // The filling is turned round within the same three by three block: cell 0 goes two steps
    // right and two down.
    EXPECT_EQ(FromTopLeft(*cells[0]), glm::vec2(220, 200));

    // One row whose spacing is minus the cell's width: every card on one spot, and the row one card wide.
    grid->SetStartCorner(GridLayout::Corner::UpperLeft);
    grid->SetConstraint(GridLayout::Constraint::FixedRowCount);
    grid->SetConstraintCount(1);
    grid->SetSpacing({-100, 0});
    Add<ContentSizeFitter>(board)->SetHorizontalFit(ContentSizeFitter::Fit::PreferredSize);
    Frame();
    EXPECT_EQ(board->Size().x, 100);
    for (const auto& cell : cells) {
        EXPECT_EQ(FromTopLeft(*cell), glm::vec2(0, 0));
    }
    grid->SetSpacing({20, 0});
    Frame();
    EXPECT_EQ(board->Size().x, 7 * 100 + 6 * 20);
    EXPECT_EQ(FromTopLeft(*cells[3]), glm::vec2(360, 0));
}

TEST_F(InterfaceTest, ARebuildFitsAWrappedLabelWithinTheFrame) {
    auto block = Rect("Block", {300, 10});
    auto label = Add<Label>(block);
    label->SetFontSize(40);
    label->SetText("A note found under the floorboards of the study, folded twice and smelling of linseed.");
    Add<ContentSizeFitter>(block)->SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
    RebuildLayout(*block);
    const int lines = static_cast<int>(label->Layout().Lines().size());
    EXPECT_GT(lines, 2);
    // The height started at 10, so a match shows that the fitter followed the wrapped text.
    EXPECT_NEAR(block->Size().y, label->Layout().PreferredSize().y, 1e-3f);
    EXPECT_EQ(block->Size().x, 300) << "the width stays, and the text wraps at it";
}

} // namespace
} // namespace Engine::Testing
