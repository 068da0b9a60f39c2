/*
 * Checks that DrawLine shows one line renderer for each segment of a path and takes unused
 * renderers before it makes new ones. Lines live as children of the board, and the drawer keeps
 * their renderers in `cacheLines`; a child that is switched off counts as free. The tests draw,
 * clean and draw again, then compare the cache with the board's children.
 */
#include "framework/interaction/drawing/DrawLine.h"

#include "../drag/WorldPointerFixture.h"
#include "engine/render/LineRenderer.h"

#include <gmock/gmock.h>

namespace OrlimGame::Testing {
namespace {

using Engine::Ref;
using Engine::SceneObject;

struct DrawLines : WorldPointerTest {
    void SetUp() override {
        WorldPointerTest::SetUp();
        auto shelf = World().CreateObject("Templates");
        // The template hangs under an inactive parent, so it is not seen itself while its own
        // active flag stays on.
        shelf->SetActive(false);
        segment = World().CreateObject("Segment");
        segment->SetParent(shelf);
        segment->AddComponent<Engine::LineRenderer>()->SetPositionCount(2);
        board = World().CreateObject("Board");
    }
    /// The drawer, woken once the board holds what it should find.
    Ref<DrawLine> Drawer(const Ref<SceneObject>& lineTemplate) {
        auto holder = World().CreateObject("Drawer");
        // Inactive until its fields are set, because the drawer looks through `parent` for
        // existing renderers when it wakes. Anything it should find must be on the board before
        // this call.
        holder->SetActive(false);
        auto drawer = holder->AddComponent<DrawLine>();
        drawer->lineInstance = lineTemplate;
        drawer->parent = board;
        holder->SetActive(true);
        return drawer;
    }
    static std::vector<DrawLineVO> Path(int count) {
        std::vector<DrawLineVO> path;
        for (int i = 0; i < count; ++i) {
            path.push_back({{i, 0, 0}, {i + 1, 1, 0}, Engine::Color(1, 0, 0, 1)});
        }
        return path;
    }
    int Shown() const {
        int shown = 0;
        for (const auto& child : board->Children()) {
            shown += child->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
    Ref<SceneObject> segment;
    Ref<SceneObject> board;
};

TEST_F(DrawLines, ARedrawAfterCleaningReusesTheRenderersInCacheOrderAndMakesOnlyTheMissingOnes) {
    auto drawer = Drawer(segment);
    drawer->thick = 0.3f;
    drawer->sortOrder = 4;
    drawer->useWorldSpace = true;
    drawer->DrawByPoints(Path(3));
    // A copy, not a reference: it keeps the first three renderers in order while the drawer's own
    // list grows.
    const auto first = drawer->cacheLines;
    ASSERT_EQ(first.size(), 3u);
    drawer->Clean();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(board->ChildCount(), 3u) << "cleaning destroys nothing";

    drawer->DrawByPoints(Path(5));
    ASSERT_EQ(drawer->cacheLines.size(), 5u);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(drawer->cacheLines[i] == first[i]);
    }
    EXPECT_EQ(board->ChildCount(), 5u);
    EXPECT_EQ(Shown(), 5);
    // Index 4 is one of the two newly made lines, so this shows that new renderers get the
    // drawer's settings too. Thickness and colour go to both ends.
    const auto& last = *drawer->cacheLines[4];
    EXPECT_EQ(last.Position(0), glm::vec3(4, 0, 0));
    EXPECT_EQ(last.Position(1), glm::vec3(5, 1, 0));
    EXPECT_EQ(last.StartWidth(), 0.3f);
    EXPECT_EQ(last.EndWidth(), 0.3f);
    EXPECT_EQ(last.StartColor(), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(last.EndColor(), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(last.Order(), 4);
    EXPECT_TRUE(last.UseWorldSpace());

    // There is no cleaning before this draw, so the five lines stay in use and 5 + 2 = 7.
    drawer->DrawByPoints(Path(2));
    EXPECT_EQ(Shown(), 7) << "with all five in use, two more are made beside them";
    EXPECT_EQ(drawer->cacheLines.size(), 7u);
    drawer->DrawByPoints({});
    EXPECT_EQ(drawer->cacheLines.size(), 7u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DrawLines, ASegmentAlreadyOnTheBoardIsFoundAtWakeAndATemplateWithoutARendererDrawsNothing) {
    auto kept = World().CreateObject("Kept");
    kept->SetParent(board);
    kept->AddComponent<Engine::LineRenderer>();
    kept->SetActive(false);
    auto plain = World().CreateObject("Plain");
    auto drawer = Drawer(plain);
    ASSERT_EQ(drawer->cacheLines.size(), 1u);
    // The first segment, (0, 0, 0) to (1, 1, 0), goes to Kept. The second finds nothing free and
    // turns to the template, which has no renderer, so it is left out without an error.
    drawer->DrawByPoints(Path(2));
    EXPECT_TRUE(kept->ActiveSelf()) << "the free segment is used first";
    EXPECT_EQ(kept->GetComponent<Engine::LineRenderer>()->Position(1), glm::vec3(1, 1, 0));
    EXPECT_EQ(drawer->cacheLines.size(), 1u) << "the plain template gave no renderer";
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace OrlimGame::Testing
