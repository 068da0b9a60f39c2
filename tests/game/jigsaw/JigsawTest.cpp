/*
 * Checks the jigsaw's level geometry, its shared controller and the dropping of pieces. Grid
 * builds a level's data alone, for the shape, scale and dealing tests. The JigsawControl fixture
 * loads the shipped levels, and Lay fills the controller with one target a cell and one loose
 * piece for each cell still to be placed. A drop passes through shared state: MouseEnter selects a
 * target, OnPointerUp compares the piece with it, and a match raises the controller's fit count.
 */
#include "engine/input/PointerEvent.h"
#include "engine/render/PictureLoaders.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/EventCenter.h"
#include "framework/core/tools/ObjectTools.h"
#include "game/content/jigsaw/JigsawGameControl.h"
#include "game/content/jigsaw/JigsawGameDataInfo.h"
#include "game/content/jigsaw/JigsawGamePutTarget.h"
#include "game/content/jigsaw/JigsawPictureItem.h"
#include "game/content/jigsaw/JigsawTypes.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/GlobalProgressSaveData.h"
#include "tests/game/support/GameFixture.h"

using namespace Quarrow;
using T = JigsawPictureType;

namespace {

// Both sizes must be set before the two calls, which take no arguments and work from the fields.
// CreateNewArray comes first because SetTargetPosInfo reads the placed state of the cells.
JigsawGameDataInfo Grid(int w, int h, Vector2Int area = {1600, 1200}) {
    JigsawGameDataInfo level;
    level.jigsawSize = {w, h};
    level.JigsawAreaSize = area;
    level.CreateNewArray();
    level.SetTargetPosInfo();
    return level;
}

// A grid of w by h cells and the shape expected at column x, row y, with row 0 at the top.
struct ShapeCase {
    int w, h, x, y;
    T type;
};

TEST(JigsawShapes, EachCellTakesTheShapeOfItsPlaceAndParity) {
    // In these rows the parity of x + y settles the lower right corner and the inner cells. (3, 2)
    // sums to 5 and gives Type1, while (2, 2) sums to 4 and gives Type2; inside, (1, 1) sums to 2
    // and gives VerticalTab, and (2, 1) sums to 3 and gives HorizontalTab.
    const ShapeCase cases[] = {
        {2, 2, 0, 0, T::LeftUpCorner},          {2, 2, 1, 0, T::RightUpCorner_evenX},
        {2, 2, 0, 1, T::LeftDownCorner_evenY},  {2, 2, 1, 1, T::RightDownCorner_Type2},
        {3, 3, 2, 0, T::RightUpCorner_oddX},    {3, 3, 0, 2, T::LeftDownCorner_oddY},
        {3, 3, 2, 2, T::RightDownCorner_Type2}, {3, 3, 1, 0, T::upEdge_Tab},
        {3, 3, 1, 1, T::VerticalTab},           {4, 3, 3, 2, T::RightDownCorner_Type1},
        {4, 3, 2, 0, T::upEdge_Blank},          {4, 3, 0, 1, T::leftEdge_Blank},
        {4, 3, 3, 1, T::rightEdge_Tab},         {4, 3, 1, 2, T::downEdge_Tab},
        {4, 3, 2, 2, T::downEdge_Blank},        {4, 3, 2, 1, T::HorizontalTab},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Grid(c.w, c.h).GetJigsawPictureType({c.x, c.y}).jigsawPictureType, c.type)
            << c.w << "x" << c.h << " at " << c.x << "," << c.y;
    }
    // Offsets and sizes are stored scaled: a tab piece's square is 880 units.
    const auto level = Grid(4, 3);
    const auto info = level.GetJigsawPictureType({1, 0});
    // The scale here is 400 / 525, so the square comes to about 670.5 and the offset below to
    // about -137.1.
    EXPECT_FLOAT_EQ(info.pictureSize.x, 880 * level.zoomSize);
    EXPECT_FLOAT_EQ(info.maskOffset.y, -180 * level.zoomSize);
}

TEST(JigsawShapes, TheScaleFitsTheLongerAxisInWholeUnits) {
    // Each axis offers its area divided by its cells, and the smaller share wins. 4 by 3 gives 400
    // both ways; 3 by 4 gives 533 and 300, so 300; 3 by 2 gives 533 and 600, so 533.
    EXPECT_FLOAT_EQ(Grid(4, 3).zoomSize, 400.0f / 525);
    EXPECT_FLOAT_EQ(Grid(3, 4).zoomSize, 300.0f / 525);
    EXPECT_FLOAT_EQ(Grid(3, 2).zoomSize, 533.0f / 525) << "1600 / 3 is cut to 533 first";
    const auto level = Grid(4, 3);
    // The cell size is cut to whole units, 670.47 to 670, but the spacing below keeps its
    // fraction, about -266.67.
    EXPECT_FLOAT_EQ(level.GetCellSize().x, std::floor(level.zoomSize * 880));
    EXPECT_FLOAT_EQ(level.GetSpacing().y, -350 * level.zoomSize);
}

TEST(JigsawShapes, PlacedCellsAreLeftOutAndTheDealIsTheSameEachTime) {
    auto level = Grid(3, 2);
    level.jigsawFitStateArray[0][0] = 1;
    // The second call has to rebuild the list, not add to it: six cells less the placed one leave
    // five.
    level.SetTargetPosInfo();
    ASSERT_EQ(level.jigsawNeedFitPicture.size(), 5u);
    EXPECT_EQ(level.jigsawNeedFitPicture.front(), (Vector2Int{1, 0})) << "row by row";
    // Copied before the shuffle, so both start from the same order and equal results show that the
    // deal is repeatable.
    auto again = level;
    level.RandomJigsawItemOrder();
    again.RandomJigsawItemOrder();
    EXPECT_EQ(level.jigsawNeedFitPicture, again.jigsawNeedFitPicture);
    auto sorted = level.jigsawNeedFitPicture;
    // adjacent_find compares neighbours only, so the cells are sorted first to bring any
    // duplicates together.
    std::sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return a.Key() < b.Key(); });
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "every cell dealt once";
}

/// The controller over the game's shipped jigsaw settings and templates.
struct JigsawControl : Testing::GameFixture {
    JigsawControl() {
        auto& resources = app.Service<Engine::Resources>();
        resources.AddFolder(QUARROW_PACK_DIR);
        Engine::RegisterTemplateLoader(resources, app.Types(), app.GetWorld());
        Engine::RegisterRenderLoaders(resources);
        RegisterJigsawLoaders(resources, app.Types());
        app.AddService(Engine::Make<Engine::TweenManager>());
        scene = app.GetWorld().CreateScene("Board");
        board = app.GetWorld().CreateObject("Board", scene);
        OrlimGame::Visitor::EventCenter().AddListener(EventConst::Jigsawcomplete,
                                                      OrlimGame::EventHandle<>([this] { ++completions; }));
    }
    JigsawGameControl& Control() { return JigsawGameControl::Instance(); }
    /// The level's cells and loose pieces, as the board screen lays them out.
    void Lay(int index) {
        auto& control = Control();
        // The level must be chosen and initialised before its data is read below.
        control.SetCurrentLevelIndex(index);
        control.InitLevel();
        const auto& level = *control.GetJigsawGameDataInfo();
        for (int y = 0; y < level.jigsawSize.y; ++y) {
            for (int x = 0; x < level.jigsawSize.x; ++x) {
                // Targets are made row by row, so the first entry of putTarget is the corner (0,
                // 0) and the second the top edge cell beside it. The drop place test relies on
                // that order.
                control.GetPutTarget({x, y})->Init(board, {x, y}, control.GetJigsawPictureInfo({x, y}), 0, {1, 1});
            }
        }
        for (const auto& cell : level.jigsawNeedFitPicture) {
            control.GetJigsawPicture(board)->Init_Scrambled(nullptr, control.GetJigsawPictureInfo(cell), cell, {1, 1},
                                                            {0, 0});
        }
    }
    Engine::Ref<Engine::Scene> scene;
    Engine::Ref<Engine::SceneObject> board;
    int completions = 0;
};

TEST_F(JigsawControl, TheLastPieceFinishesTheLevelAndOpensTheNextOnlyOnce) {
    Lay(0);
    ASSERT_EQ(Control().needFitCount, 6);
    for (int i = 0; i < 5; ++i) {
        // Counts a fit without moving a piece, so the level's end is tested apart from dragging.
        Control().AddFitCount();
    }
    EXPECT_EQ(completions, 0);
    Control().AddFitCount();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Control().IsUnlockNewLevel());
    EXPECT_TRUE(Control().IsUnolck(1));
    EXPECT_FALSE(Control().IsUnolck(2));
    // Laying the level again starts the count afresh; six more fits finish it, but the next level
    // is already open.
    Lay(0);
    for (int i = 0; i < 6; ++i) {
        Control().AddFitCount();
    }
    EXPECT_FALSE(Control().IsUnlockNewLevel()) << "a level played again opens nothing";
    EXPECT_EQ(JigsawGameSaveData::Shared()->GetCurrentUnlockLevelCount(), 1);
}

TEST_F(JigsawControl, CleaningThePoolsLeavesAShownBoardPlayable) {
    Lay(0);
    Control().SetBoardShown(true);
    // With the board marked as shown, the clean must leave both lists alone; the same call empties
    // them at the end of the test, once the board is hidden.
    Control().CleanPool();
    EXPECT_EQ(Control().jigsawItem.size(), 6u) << "low memory must not empty the lists under a live board";
    EXPECT_EQ(Control().putTarget.size(), 6u);
    EXPECT_NE(Control().GetPutTargetPos({1, 1}), glm::vec3(0));
    // A piece that went with its screen is passed over at the next level start.
    OrlimGame::OrlimTool::DestroyObject(Control().jigsawItem.front()->OwnerRef());
    // A frame passes so that the destruction has taken effect before the next level is laid.
    app.Frame(0.1f);
    Lay(1);
    // Twelve is the second level's own count, so the six pieces of the first, one of them
    // destroyed, are not added to it.
    EXPECT_EQ(Control().jigsawItem.size(), 12u);
    Control().SetBoardShown(false);
    Control().CleanPool();
    EXPECT_TRUE(Control().jigsawItem.empty());
    EXPECT_TRUE(Control().putTarget.empty());
}

TEST_F(JigsawControl, OnlyAFreeTargetOfTheDraggedShapeBecomesTheDropPlace) {
    Lay(0);
    auto corner = Control().putTarget[0].second;
    auto edge = Control().putTarget[1].second;
    // The argument is the dragged piece's shape. A corner piece over an edge cell selects nothing,
    // while the same shape over the corner cell does.
    edge->MouseEnter(corner->GetJigsawPictureType());
    EXPECT_FALSE(JigsawGamePutTarget::selectPutTarget());
    corner->MouseEnter(corner->GetJigsawPictureType());
    EXPECT_EQ(JigsawGamePutTarget::selectPutTarget().Get(), corner.Get());
    corner->MouseExit();
    EXPECT_FALSE(JigsawGamePutTarget::selectPutTarget());
    corner->SetItemOccupancyState(true);
    corner->MouseEnter(corner->GetJigsawPictureType());
    EXPECT_FALSE(JigsawGamePutTarget::selectPutTarget()) << "a cell whose piece is in takes no other";
}

TEST_F(JigsawControl, ADroppedPieceCountsAtOnceAndOnlyOnItsOwnCell) {
    Lay(0);
    auto piece = Control().jigsawItem.front();
    Engine::Ref<JigsawGamePutTarget> own, other;
    for (const auto& [key, target] : Control().putTarget) {
        (target->PosIndex() == piece->targetPosIndex ? own : other) = target;
    }
    // A cell of the same shape elsewhere lights for the piece but refuses it.
    other->jigsawPictureType = piece->jigsawPictureType;
    other->MouseEnter(piece->jigsawPictureType);
    // The event is empty for both drops and only the selected target differs, so it is the
    // selection that decides the outcome.
    piece->OnPointerUp({});
    EXPECT_FALSE(piece->isFitComplete);
    EXPECT_EQ(Control().currentFitCount, 0);
    // A refused drop also clears the selection, so the piece's own cell has to be entered before
    // the next drop.
    EXPECT_FALSE(JigsawGamePutTarget::selectPutTarget());
    own->MouseEnter(piece->jigsawPictureType);
    piece->OnPointerUp({});
    EXPECT_TRUE(piece->isFitComplete);
    EXPECT_TRUE(own->isOccupancy);
    EXPECT_EQ(Control().currentFitCount, 1) << "counted on the drop, not when its move ends";
}

} // namespace
