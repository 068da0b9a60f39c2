/*
 * Fills the grid of cells one by one as the base list creates them, and guards entry to them.
 * ReadyCreat has to run before the first cell arrives, because it sizes the grid that
 * SetSceneObject writes into and restarts the running counter that picks each cell's type.
 */
#include "game/content/minigames/chain/D12_ItemList.h"

#include "engine/core/TypeBuilder.h"
#include "game/content/minigames/chain/D12_Item.h"

#include <algorithm>

namespace Quarrow {

void D12_ItemList::ReadyCreat() {
    index = 0;
    currentStates.clear();
    // Columns outside, rows inside; a negative count gives an empty grid.
    selectItems.assign(static_cast<size_t>(std::max(hCount, 0)),
                       std::vector<Engine::Ref<D12_State>>(static_cast<size_t>(std::max(vCount, 0))));
}

void D12_ItemList::SetSceneObject(const Engine::Ref<Engine::SceneObject>& object, int x, int y) {
    OrlimInstanceList::SetSceneObject(object, x, y);
    auto state = GetSceneObject(x, y);
    if (!state) {
        return;
    }
    if (state->child) {
        state->child->SetName(std::to_string(x) + "_" + std::to_string(y) + "(" + std::to_string(index) + ")");
    }
    selectItems[static_cast<size_t>(x)][static_cast<size_t>(y)] = state;
    state->cellIndex = OrlimGame::OrlimPoint2(static_cast<float>(x), static_cast<float>(y));
    // Cells past the end of itemTypes keep the type they have and are not collected as goals.
    if (index < static_cast<int>(itemTypes.size())) {
        const auto type = itemTypes[static_cast<size_t>(index)];
        state->SetType(type);
        if (D12_State::IsGoal(type)) {
            currentStates.push_back(state);
        }
    }
    // Counts in order of creation, so itemTypes must be listed in that same order.
    ++index;
}

Engine::Ref<D12_State> D12_ItemList::GetSelctItem(int column, int row) const {
    // The column is checked first, since the row test indexes with it.
    if (column < 0 || row < 0 || static_cast<size_t>(column) >= selectItems.size() ||
        static_cast<size_t>(row) >= selectItems[static_cast<size_t>(column)].size()) {
        return {};
    }
    return selectItems[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

bool D12_ItemList::PutInto(const Engine::Ref<D12_Item>& piece, OrlimGame::OrlimPoint2 cell, bool refreshPos) {
    auto state = GetSelctItem(cell.IntX(), cell.IntY());
    // A cell counts as full even for the piece already standing in it.
    if (!state || !state->IsEmpty()) {
        return false;
    }
    state->MoveIn(piece, refreshPos);
    return true;
}

void D12_ItemList::Describe(Engine::TypeBuilder<D12_ItemList>& type) {
    DescribeList(type);
    type.Field("itemTypes", &D12_ItemList::itemTypes);
}

} // namespace Quarrow
