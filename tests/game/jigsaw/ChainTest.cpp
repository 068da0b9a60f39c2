#include "../minigames/TapFixture.h"
#include "engine/render/PictureLoaders.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/skeleton/SkeletonTypes.h"
#include "framework/core/tools/ObjectTools.h"
#include "game/content/minigames/chain/D12_Game.h"
#include "game/content/minigames/chain/D12_Item.h"
#include "game/content/minigames/chain/D12_ItemList.h"

using namespace Quarrow;
using Engine::Ref;
using OrlimGame::OrlimPoint2;

namespace {

/// The chain panel of the game's pack at the room's centre, its game driven by the drag area's calls. Its board's
/// cell (c, r) is centred at (-3.8 + 1.7 c, 3.4 - 1.7 r).
struct Chain : Testing::TapGames {
    Ref<Engine::SceneObject> panel;
    Ref<D12_Game> game;

    Chain() {
        auto& resources = app.Service<Engine::Resources>();
        resources.AddFolder(QUARROW_PACK_DIR);
        Engine::RegisterTemplateLoader(resources, app.Types(), app.GetWorld());
        Engine::RegisterRenderLoaders(resources);
        Engine::RegisterSkeletonLoader(resources);
    }
    /// Logs in on a save whose input record holds `saved` as the stage, if any, and opens the panel.
    void OpenAt(const std::string& saved = "") {
        Start(saved.empty() ? std::map<std::string, std::string>{}
                            : std::map<std::string, std::string>{{"D12_Game_UnlockGameIndex", saved}});
        auto asset = app.Service<Engine::Resources>().Load<Engine::Template>("MiniGames/D12_Game");
        ASSERT_TRUE(asset);
        panel = OrlimGame::OrlimTool::Instance(*asset->Root(), {});
        game = panel->GetComponentInChildren<D12_Game>(true);
        ASSERT_TRUE(game);
        Frame();
        panel->SetActive(true);
        Frame();
    }
    static glm::vec3 Cell(int c, int r) {
        return {-3.8f + 1.7f * static_cast<float>(c), 3.4f - 1.7f * static_cast<float>(r), 0};
    }
    /// A drag from the first cell through the others, one cell a move, let go on the last.
    void Drag(const std::vector<std::pair<int, int>>& cells) {
        game->DragBegin(Cell(cells.front().first, cells.front().second));
        for (size_t i = 1; i < cells.size(); ++i) {
            game->DragMove(Cell(cells[i].first, cells[i].second));
        }
        game->DragEnd(Cell(cells.back().first, cells.back().second));
    }
    Ref<D12_Item> Piece(const std::string& name) const {
        for (const auto& piece : game->currentItems) {
            if (piece && piece->Owner().Name() == name) {
                return piece;
            }
        }
        return {};
    }
    static std::pair<int, int> At(const Ref<D12_Item>& piece) {
        return {piece->curIndex.IntX(), piece->curIndex.IntY()};
    }
};

using Cells = std::vector<std::pair<int, int>>;

TEST_F(Chain, TheChainFollowsItsEndAndTheStageIsSolvedOnlyOnTheRing) {
    OpenAt();
    ASSERT_EQ(game->currentItems.size(), 3u);
    Drag({{0, 0}, {1, 0}});
    EXPECT_EQ(At(Piece("r")), std::pair(1, 0));
    EXPECT_EQ(At(Piece("rk")), std::pair(0, 0)) << "the middle piece takes the cell the head left";
    EXPECT_EQ(At(Piece("rt")), std::pair(0, 1));
    // Diagonally, towards a wall below: the free cell across is taken.
    Drag({{1, 0}, {2, 1}});
    EXPECT_EQ(At(Piece("r")), std::pair(2, 0));
    // A finger two cells away leaves the piece where it is; a wall refuses it.
    Drag({{2, 0}, {4, 0}});
    Drag({{2, 0}, {2, 1}});
    EXPECT_EQ(At(Piece("r")), std::pair(2, 0));
    Drag({{2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}});
    EXPECT_EQ(game->gameIndex, 0) << "one cell short";
    Drag({{4, 3}, {4, 4}});
    EXPECT_EQ(game->gameIndex, 1);
    EXPECT_EQ(Input("D12_Game_UnlockGameIndex"), "1") << "saved at once";
}

TEST_F(Chain, DropsAfterTheSolvingOneAreIgnoredUntilTheNextBoardStands) {
    OpenAt();
    Drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}});
    ASSERT_EQ(game->gameIndex, 1);
    // The lit ring is still there, and a second drop checks again.
    game->CheckUnlock();
    Drag({{4, 3}, {3, 3}});
    EXPECT_EQ(game->gameIndex, 1);
    EXPECT_FALSE(game->dragItem);
    Wait(1.8f);
    EXPECT_FALSE(game->IsChangingStage());
    EXPECT_EQ(game->currentItems.size(), 4u) << "the second stage";
    Drag({{0, 2}, {0, 1}});
    EXPECT_EQ(At(Piece("r")), std::pair(0, 1));
}

TEST_F(Chain, AnEndMayTakeTheCellItsOwnOtherEndLeaves) {
    OpenAt("1");
    ASSERT_EQ(game->currentItems.size(), 4u);
    Drag({{0, 2}, {1, 2}});
    EXPECT_EQ(At(Piece("r")), std::pair(1, 2));
    EXPECT_EQ(At(Piece("rt")), std::pair(0, 2));
    // Into the other chain: refused.
    Drag({{1, 2}, {2, 2}, {3, 2}});
    EXPECT_EQ(At(Piece("r")), std::pair(2, 2));
}

/// A stage index saved at or past the end, between the last drop and the unlock.
struct ChainSavedPastTheEnd : Chain, testing::WithParamInterface<const char*> {};

TEST_P(ChainSavedPastTheEnd, BuildsNoBoardAndRunsTheEndAgain) {
    OpenAt(GetParam());
    EXPECT_TRUE(game->currentItems.empty()) << "no stage to build";
    EXPECT_FALSE(IsUnlock("D12_miniGame"));
    Wait(2.5f);
    EXPECT_TRUE(IsUnlock("D12_miniGame")) << "the end unlocks, so the puzzle can't stay shut";
}

INSTANTIATE_TEST_SUITE_P(Indices, ChainSavedPastTheEnd, testing::Values("3", "9"));

TEST_F(Chain, ANegativeIndexIsTheFirstStage) {
    OpenAt("-2");
    EXPECT_EQ(game->gameIndex, 0);
    EXPECT_EQ(game->currentItems.size(), 3u);
}

TEST_F(Chain, ACellThatIsCleanedForgetsThatItWasRight) {
    OpenAt();
    Drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}});
    auto ring = game->itemList->GetSelctItem(4, 4);
    game->DragBegin(Cell(4, 3));
    game->DragMove(Cell(4, 4));
    ASSERT_TRUE(ring->isRight);
    const auto lit = ring->spRender->GetSprite();
    ring->Clean();
    EXPECT_FALSE(ring->isRight);
    EXPECT_NE(ring->spRender->GetSprite(), lit) << "back to its plain look";
    EXPECT_FALSE(Piece("r")->curState);
}

} // namespace
