#pragma once

#include "framework/interaction/lists/OrlimInstanceList.h"
#include "game/content/minigames/chain/D12_State.h"

#include <vector>

namespace Quarrow {

class D12_Item;

/// The chain board's cells, built from a stage's cell types row by row from the top; it collects the goal cells
/// as it builds.
class D12_ItemList : public OrlimGame::OrlimInstanceList<D12_State> {
public:
    std::vector<D12_State::ItemType> itemTypes;
    /// The goal cells of the last build.
    std::vector<Engine::Ref<D12_State>> currentStates;
    /// [column][row].
    std::vector<std::vector<Engine::Ref<D12_State>>> selectItems;
    /// Cells built so far.
    int index = 0;

    /// False, moving nothing, when the cell is outside the grid or holds a piece.
    bool PutInto(const Engine::Ref<D12_Item>& piece, OrlimGame::OrlimPoint2 cell, bool refreshPos);
    /// None outside the grid.
    Engine::Ref<D12_State> GetSelctItem(int column, int row) const;
    bool IsBuilt() const { return !selectItems.empty(); }

    static void Describe(Engine::TypeBuilder<D12_ItemList>& type);

protected:
    void ReadyCreat() override;
    void SetSceneObject(const Engine::Ref<Engine::SceneObject>& object, int x, int y) override;
};

} // namespace Quarrow
