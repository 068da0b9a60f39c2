/*
 * Checks two ways of making copies of a template: a list component that fills a grid of cells, and
 * a plain container that keeps one copy for each data item. The list builds when a frame runs and
 * again when UpdateNow is set, whereas the container works inside its own calls and needs a frame
 * only for discarded copies to disappear. Both hand out typed references to a component on the
 * copies, so the template must carry that component.
 */
#include "../drag/WorldPointerFixture.h"
#include "framework/interaction/lists/InstanceContainer.h"
#include "framework/interaction/lists/OrlimInstanceList.h"

#include <gmock/gmock.h>

namespace OrlimGame::Testing {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using testing::ElementsAre;

/// A grid that keeps the colliders of its cells.
class ColliderGrid : public OrlimInstanceList<Engine::BoxCollider2D> {
public:
    static void Describe(Engine::TypeBuilder<ColliderGrid>& type) { DescribeList(type); }
};

struct Lists : WorldPointerTest {
    void SetUp() override {
        WorldPointerTest::SetUp();
        // The type has to be known to the application before a test adds it to an object.
        app.Types().Register<ColliderGrid>("Test.ColliderGrid");
        // The template hangs under an inactive parent, which keeps it out of the running scene
        // while its own switch stays on for the copies.
        auto shelf = World().CreateObject("Templates");
        shelf->SetActive(false);
        cell = World().CreateObject("Cell");
        cell->SetParent(shelf);
    }
    static std::vector<std::string> Names(const SceneObject& object) {
        std::vector<std::string> names;
        for (const auto& child : object.Children()) {
            names.push_back(child->Name());
        }
        return names;
    }
    Ref<SceneObject> cell;
};

TEST_F(Lists, AGridIsBuiltRowByRowAndConvertsBetweenCellsAndPositions) {
    auto list = World().CreateObject("Grid")->AddComponent<InstanceList>();
    list->Owner().SetLocalPosition({1, 1, 0});
    list->hCount = 3;
    list->vCount = 2;
    list->template_ = cell;
    Frame();
    EXPECT_THAT(Names(list->Owner()), ElementsAre("0_0", "1_0", "2_0", "0_1", "1_1", "2_1"));
    auto last = list->GetSceneObject(2, 1);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Name(), "2_1");
    // Neighbouring cells are 1.1 apart and rows go downwards, so column 2 and row 1 give (2.2,
    // -1.1) relative to the list.
    EXPECT_LT(glm::distance(last->LocalPosition(), glm::vec3(2.2f, -1.1f, 0)), 1e-5f);

    // The list stands at (1, 1), so x = 0.95 is -0.05 inside it. Dividing by 1.1 and rounding down
    // gives column -1, where cutting off the fraction would give 0. By default the result is
    // clamped into the grid, as the next line shows.
    EXPECT_EQ(list->GetIndexByPosition({0.95f, 1, 0}, false), OrlimPoint2(-1, 0));
    EXPECT_EQ(list->GetIndexByPosition({0.95f, 1, 0}), OrlimPoint2(0, 0));
    EXPECT_EQ(list->GetIndexByPosition({3.3f, -0.2f, 0}), OrlimPoint2(2, 1));
    EXPECT_EQ(list->GetLocalPosition(5, 5), list->GetLocalPosition(2, 1));
    EXPECT_LT(glm::distance(list->GetLocalPosition(5, 5, false), glm::vec3(5.5f, -5.5f, 0)), 1e-5f);
    // A fractional point loses its fraction: 1.9 counts as column 1, and the list's own place is
    // added, so x = 1 + 1.1 = 2.1.
    EXPECT_LT(glm::distance(list->GetPosition(OrlimPoint2(1.9f, 1)), glm::vec3(2.1f, -0.1f, 0)), 1e-5f);
    // No direction gives the origin cell, not the cell asked about. Going up lowers the row by
    // one.
    EXPECT_EQ(list->GetPointByDirection({2, 1}, OrlimDirection::none), OrlimPoint2(0, 0));
    EXPECT_EQ(list->GetPointByDirection({2, 1}, OrlimDirection::up), OrlimPoint2(2, 0));
    EXPECT_EQ(list->GetRightMost(1), OrlimPoint2(2, 1));
    EXPECT_TRUE(list->CheckOutSide(3, 0));
    EXPECT_FALSE(list->CheckOutSide(OrlimPoint2(2.9f, 1)));

    // Cells outside the grid store and give nothing.
    list->SetSceneObject(last, OrlimPoint2(5, 5));
    list->SetSceneObject(last, OrlimPoint2(-1, 0));
    EXPECT_FALSE(list->GetSceneObject(-1, 0));
    EXPECT_FALSE(list->GetSceneObject(3, 0));

    auto stray = World().CreateObject("Stray");
    stray->SetParent(list->OwnerRef());
    int rebuilt = 0;
    list->On_CreateCompleteHandle += [&rebuilt] { ++rebuilt; };
    list->UpdateNow = true;
    Frame();
    // The second frame would raise the count to 2 if the request were not cleared by the first.
    Frame();
    EXPECT_EQ(rebuilt, 1);
    EXPECT_FALSE(list->UpdateNow);
    EXPECT_EQ(list->Owner().ChildCount(), 6u) << "every earlier child goes, the stray one too";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Lists, ACellWithoutTheComponentIsLoggedAndLeftEmpty) {
    // Unlike the container test below, this one leaves the template without a collider, so both
    // cells of the single row fail and log one error each.
    auto grid = World().CreateObject("Colliders")->AddComponent<ColliderGrid>();
    grid->hCount = 2;
    grid->template_ = cell;
    Frame();
    EXPECT_FALSE(grid->GetSceneObject(0, 0));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "在该对象未找到组件BoxCollider2D");
    EXPECT_EQ(grid->Owner().ChildCount(), 2u) << "the copies stay under the list";
}

TEST_F(Lists, AContainerKeepsOneCopyADataItem) {
    cell->AddComponent<Engine::BoxCollider2D>();
    struct Sizes : InstanceContainer<Engine::BoxCollider2D, float> {
        std::vector<std::string> told;
        void OnSetData(const Ref<Engine::BoxCollider2D>& item, const float& data, int index) override {
            item->SetSize({data, data});
            told.push_back(item->Owner().Name() + "=" + std::to_string(index));
        }
    } sizes;
    sizes.template_ = cell->GetComponent<Engine::BoxCollider2D>();
    sizes.parent = World().CreateObject("Shelf");
    sizes.SetDatas({1, 2, 3, 4, 5});
    ASSERT_EQ(sizes.Count(), 5);
    // Copies the handles, because the container's own list changes in the next call. Parentheses
    // matter: braces would make a vector of two iterators.
    const auto firstThree = std::vector(sizes.Objects().begin(), sizes.Objects().begin() + 3);
    sizes.told.clear();
    // Going from five items to three keeps the first three copies and hands them the new data. The
    // count falls at once, but the two spare objects leave the parent only when a frame has run.
    sizes.SetDatas({7, 8, 9});
    EXPECT_EQ(sizes.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(sizes.Objects()[static_cast<size_t>(i)] == firstThree[static_cast<size_t>(i)]);
    }
    EXPECT_THAT(sizes.told, ElementsAre("Cell id:0=0", "Cell id:1=1", "Cell id:2=2"));
    EXPECT_EQ(sizes.Objects()[2]->Size(), glm::vec2(9, 9));
    Frame();
    EXPECT_EQ(sizes.parent->ChildCount(), 3u) << "the last two were destroyed";

    // The widths are 7, 8 and 9, so just the middle item matches. The copy added next therefore
    // gets index 2, and its name carries no id.
    sizes.RemoveObject([](const Ref<Engine::BoxCollider2D>& item) { return item->Size().x == 8; });
    EXPECT_EQ(sizes.Count(), 2);
    sizes.AddData(4);
    EXPECT_EQ(sizes.told.back(), "Cell=2");
    sizes.Clear();
    EXPECT_EQ(sizes.Count(), 0);
    EXPECT_FALSE(sizes.GetRandomItem());
}

} // namespace
} // namespace OrlimGame::Testing
