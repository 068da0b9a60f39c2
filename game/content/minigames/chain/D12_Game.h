#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/core/tools/OrlimPoint2.h"
#include "framework/interaction/drag/OrlimDragArea.h"
#include "game/content/minigames/chain/D12_State.h"
#include "game/core/progress/MiniGame.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Engine {
class Skeleton;
class SpriteRenderer;
} // namespace Engine

namespace OrlimGame {
class DrawLine;
}

namespace Quarrow {

class D12_Item;
class D12_ItemList;

/// The chain-sliding puzzle of Dawnmere, in stages: chains of coloured pieces are dragged by an end, cell by cell,
/// the rest following like a snake, until every goal cell holds a piece of its colour. The next stage is built
/// behind a fade; after the last the game unlocks. The stage reached is saved, the board never is.
class D12_Game : public SavableMiniGame {
public:
    using ItemType = D12_State::ItemType;

    struct ItemCfg {
        /// Its index in the stage when empty.
        std::string name;
        /// Start column and row.
        glm::vec2 initIndex{0};
        ItemType type = ItemType::empty;
        /// The piece, listed earlier, that this one follows.
        std::string parentName;

        static void Describe(Engine::TypeBuilder<ItemCfg>& type);
    };
    struct Cfg {
        /// Row by row from the top, left to right.
        std::vector<ItemType> itemTypes;
        std::vector<ItemCfg> items;

        static void Describe(Engine::TypeBuilder<Cfg>& type);
    };

    Engine::Ref<D12_ItemList> itemList;
    Engine::Ref<Engine::SceneObject> itemTemplate;
    Engine::Ref<Engine::SceneObject> itemParent;
    std::vector<Cfg> cfgs;
    /// The stage banner.
    Engine::Ref<Engine::Skeleton> levelsTags;
    /// Switched off when the last stage is solved.
    Engine::Ref<Engine::SceneObject> child;
    int gameIndex = 0;
    Engine::Ref<OrlimGame::DrawLine> drawLine;
    /// Added to the finger while a piece follows it.
    glm::vec2 fakeOffset{0};
    /// Faded in and out around a stage change.
    Engine::Ref<Engine::SpriteRenderer> mask;
    Cfg selectCfg;
    std::vector<Engine::Ref<D12_Item>> currentItems;
    std::vector<Engine::Ref<D12_State>> currentStates;
    /// While set, drags are ignored.
    bool isReplaying = false;
    Engine::Ref<D12_Item> dragItem;

    std::string SaveKey() const override { return "D12_Game_UnlockGameIndex"; }

    void DragBegin(glm::vec3 point);
    void DragMove(glm::vec3 point);
    void DragEnd(glm::vec3 point);
    /// Advances when every goal cell is right; sent up from a dropped piece.
    void CheckUnlock();
    void ReplayTweenFinish();
    /// Builds the stage at `gameIndex`; nothing past the last.
    void UpdateCfg();
    void UpdateCfg(const Cfg& cfg);
    void UpdateLine();
    bool PutInto(const Engine::Ref<D12_Item>& piece, OrlimGame::OrlimPoint2 index, bool refreshPos);
    /// Between the drop that solves a stage and the next board, and after the last: drags are refused.
    bool IsChangingStage() const { return _changingStage; }

    static void Describe(Engine::TypeBuilder<D12_Game>& type);

protected:
    bool CanUnlock() override { return true; }
    void OnLoadSaveData(const std::string& text) override;
    std::string GetSaveContent() override;

private:
    bool CanMove(OrlimGame::OrlimPoint2 cell) const;
    void MoveItemTo(glm::vec3 point, OrlimGame::OrlimPoint2 target);
    /// Each piece down (or up) the chain takes the cell the one before it left.
    void MoveChilds(const Engine::Ref<D12_Item>& moved, OrlimGame::OrlimPoint2 left);
    void MoveParents(const Engine::Ref<D12_Item>& moved, OrlimGame::OrlimPoint2 left);
    void MoveAlong(const Engine::Ref<D12_Item>& moved, OrlimGame::OrlimPoint2 left,
                   Engine::Ref<D12_Item> D12_Item::* next);
    void UpdateTail();
    void PlayAnime(int index, bool isCanUnlock);
    void FinishGame();
    Engine::Task<> ChangeStage(int index);
    Engine::Task<> UnlockAfter(float seconds);

    bool _changingStage = false;
};

/// The drag rectangle of the chain board: begin and move pass the finger clamped into it, the end the finger as it
/// is.
class D12_DragArea : public OrlimGame::OrlimDragArea {
public:
    Engine::Ref<D12_Game> game;

    static void Describe(Engine::TypeBuilder<D12_DragArea>& type);

protected:
    void OnDragBeginHandle(glm::vec2 fingerPos, glm::vec2 startPos) override;
    void OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2 delta) override;
    void OnDragEndHandle(glm::vec2 fingerPos) override;

private:
    glm::vec3 Clamped(glm::vec2 fingerPos) const;
};

} // namespace Quarrow
