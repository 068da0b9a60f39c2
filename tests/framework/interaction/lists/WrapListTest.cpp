/*
 * Scrolls a view over five items and checks which of them jump to the other end, which stay
 * visible and which indices are reported. Moving the view sets the clip offset to the opposite
 * value. The content then moves items too far from the window's centre by the length of the whole
 * row, and shows or hides them. Drag areas feed pointer movement into the same path. One fixture
 * serves both directions, with the column derived from the row.
 */
#include "../drag/WorldPointerFixture.h"
#include "framework/interaction/lists/OrlimWrapContent.h"
#include "framework/interaction/lists/OrlimWrapDragArea.h"
#include "framework/interaction/lists/OrlimWrapView.h"

#include <gmock/gmock.h>

namespace OrlimGame::Testing {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using testing::ElementsAre;

/// A view with a row of five items of size 1 under its content, placed in the reverse of their child order.
struct WrapList : WorldPointerTest {
    void SetUp() override {
        WorldPointerTest::SetUp();
        view = World().CreateObject("View")->AddComponent<OrlimWrapView>();
        auto holder = World().CreateObject("Content");
        holder->SetParent(view->OwnerRef());
        content = holder->AddComponent<OrlimWrapContent>();
        content->isHorizontal = horizontal;
        for (int i = 0; i < 5; ++i) {
            auto item = World().CreateObject("Item" + std::to_string(i));
            item->SetParent(holder);
            // The places run against child order, so an index taken from child order instead of
            // position would show up in the expected messages.
            const float place = static_cast<float>(4 - i);
            item->SetLocalPosition(horizontal ? glm::vec3(place, 0, 0) : glm::vec3(0, -place, 0));
            items.push_back(item);
        }
        // Subscribed before the first frame, since the initial layout already reports its items
        // and the tests count those reports.
        content->onInitializeItem += [this](Ref<SceneObject> item, int wrap, int real) {
            told.push_back(item->Name() + " " + std::to_string(wrap) + " " + std::to_string(real));
        };
        Frame();
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& item : items) {
            if (item->ActiveSelf()) {
                shown.push_back(item->Name());
            }
        }
        return shown;
    }
    // Read by SetUp while it builds the items, so a derived fixture must choose the direction
    // before SetUp runs.
    bool horizontal = true;
    Ref<OrlimWrapView> view;
    Ref<OrlimWrapContent> content;
    std::vector<Ref<SceneObject>> items;
    std::vector<std::string> told;
};

TEST_F(WrapList, ItemsBehindTheWindowGoToTheOtherEndWithTheirNewIndex) {
    EXPECT_EQ(told.size(), 10u) << "laid out by x, then every item told once more at the first wrap";
    EXPECT_EQ(told[0], "Item4 0 0");
    // The first wrap centres the row on the window: items more than 2.5 from it went 5 back.
    EXPECT_EQ(items[4]->LocalPosition().x, 0);
    EXPECT_EQ(items[1]->LocalPosition().x, -2);
    EXPECT_EQ(items[0]->LocalPosition().x, -1);
    // The limits themselves are left out: widened, the window reaches from -2 to 2, and the items
    // at exactly -2 and 2 are hidden.
    EXPECT_THAT(Shown(), ElementsAre("Item0", "Item3", "Item4")) << "inside the window, -1 to 1, widened by an item";

    told.clear();
    // The window's centre is now x = 3, and half the row is 2.5. The item at 0 is 3 away and moves
    // by 5, while the one at 1 is only 2 away and stays. The last number reported is the new place
    // divided by the item size.
    view->SetLocalPosition({-3, 0, 0});
    EXPECT_EQ(view->ClipOffset(), glm::vec2(3, 0));
    EXPECT_THAT(told, ElementsAre("Item4 0 5", "Item1 3 3", "Item0 4 4")) << "the item at x 0 jumps to x 5";
    EXPECT_EQ(items[4]->LocalPosition().x, 5);
    EXPECT_THAT(Shown(), ElementsAre("Item0", "Item1", "Item2"));

    told.clear();
    // An offset of 3.001 differs from 3 by too little to count, so neither call sets off a wrap.
    view->SetClipOffset({3.001f, 0});
    view->SetLocalPosition({-3, 0, 0});
    EXPECT_TRUE(told.empty()) << "changes this small are none";

    view->SetLocalPosition({0, 0, 0});
    EXPECT_THAT(told, ElementsAre("Item4 0 0", "Item1 3 -2", "Item0 4 -1"));
    EXPECT_THAT(Shown(), ElementsAre("Item0", "Item3", "Item4")) << "scrolling back shows hidden items again";
}

TEST_F(WrapList, AVerticalDragAreaMovesTheViewAlongYOnly) {
    auto area = Touchable("Area", {4, 4})->AddComponent<OrlimWrapDragArea>();
    area->movement = OrlimWrapDragArea::Movement::Vertical;
    area->wrapView = view;
    // The drag begins at the first step, (4.75, 4.375), and ends 1.125 higher.
    Drag({4, 4}, {7, 5.5f});
    EXPECT_LT(glm::distance(view->LocalPosition(), glm::vec3(0, 1.125f, 0)), 1e-4f);
    EXPECT_LT(glm::distance(view->ClipOffset(), glm::vec2(0, -1.125f)), 1e-4f);
}

/// The same five items in a column.
struct WrapColumn : WrapList {
    // Set in the constructor because the test framework runs SetUp afterwards, and the inherited
    // SetUp depends on it.
    WrapColumn() { horizontal = false; }
};

TEST_F(WrapColumn, DraggingTheViewUpWrapsTheTopItemsToTheBottomWithIndicesCountingDown) {
    // The first wrap centres the column on the window: the two lowest went 5 up.
    EXPECT_EQ(items[1]->LocalPosition().y, 2);
    EXPECT_EQ(items[0]->LocalPosition().y, 1);
    EXPECT_THAT(Shown(), ElementsAre("Item0", "Item3", "Item4"));

    auto area = Touchable("Area", {4, 4})->AddComponent<OrlimWrapDragArea>();
    area->movement = OrlimWrapDragArea::Movement::Vertical;
    area->wrapView = view;
    told.clear();
    Press({4, 4});
    // This short step only starts the drag. Distance is measured from here, so the view moves 7.25
    // - 4.25 = 3, not 3.25.
    Move({4, 4.25f});
    Move({5, 7.25f});
    Release({5, 7.25f});
    EXPECT_LT(glm::distance(view->LocalPosition(), glm::vec3(0, 3, 0)), 1e-4f) << "3 up from where the drag began";
    // The window's centre is now y = -3, so the items at 0, 2 and 1 lie more than 2.5 above it and
    // go 5 down. The item at -1 is 2 away and is not reported.
    EXPECT_THAT(told, ElementsAre("Item4 0 -5", "Item1 3 -3", "Item0 4 -4"));
    EXPECT_EQ(items[4]->LocalPosition().y, -5);
    EXPECT_THAT(Shown(), ElementsAre("Item0", "Item1", "Item2")) << "the window is -4 to -2, widened by an item";
}

} // namespace
} // namespace OrlimGame::Testing
