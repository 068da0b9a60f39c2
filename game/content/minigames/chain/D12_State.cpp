/*
 * Keeps the two-way link between a cell and its piece, and the cell's look that follows from it.
 * MoveIn and Clean change both ends together, and both pass through ShowPlain, so isRight never
 * outlasts the piece that earned it.
 */
#include "game/content/minigames/chain/D12_State.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/content/minigames/chain/D12_Item.h"

namespace Quarrow {

namespace {

std::shared_ptr<Engine::Sprite> SpriteOf(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites,
                                         D12_State::ItemType type) {
    const auto at = static_cast<size_t>(type);
    return at < sprites.size() ? sprites[at] : nullptr;
}

} // namespace

void D12_State::SetType(ItemType type) {
    itemType = type;
    if (spRender) {
        spRender->SetSprite(SpriteOf(icons, type));
        glm::vec3 angles = spRender->Owner().LocalEulerAngles();
        angles.z = 0;
        spRender->Owner().SetLocalEulerAngles(angles);
    }
}

void D12_State::ShowPlain() {
    isRight = false;
    if (spRender) {
        spRender->SetSprite(SpriteOf(icons, itemType));
    }
}

void D12_State::MoveIn(const Engine::Ref<D12_Item>& item, bool refreshPos) {
    if (!item) {
        return;
    }
    // Expects an empty cell or the same piece, as an earlier occupant is not told that it lost its
    // place; D12_ItemList::PutInto checks this first.
    inItem = item;
    // The old cell is released only if it is a different one; otherwise a piece put back into its
    // own cell would be wiped from it.
    if (item->curState && item->curState.Get() != this) {
        item->curState->inItem = {};
        item->curState->ShowPlain();
    }
    item->curState = Engine::Ref<D12_State>(*this);
    item->curIndex = cellIndex;
    if (refreshPos) {
        item->Owner().SetPosition(Owner().Position());
    }
    // A cell that held another colour before keeps nothing of it.
    ShowPlain();
    if (item->itemType == itemType) {
        if (spRender) {
            spRender->SetSprite(SpriteOf(lightIcons, itemType));
        }
        isRight = true;
    }
    // Last, because the piece compares its type with curState, which was set above.
    item->UpdateState();
}

void D12_State::Clean() {
    // The piece is told before inItem is cleared, while it can still be reached.
    if (inItem) {
        inItem->CleanState();
    }
    inItem = {};
    ShowPlain();
}

void D12_State::Describe(Engine::TypeBuilder<D12_State>& type) {
    type.Base<BaseObject>()
        .Field("child", &D12_State::child)
        .Field("itemType", &D12_State::itemType)
        .Field("spRender", &D12_State::spRender)
        .Field("icons", &D12_State::icons)
        .Field("lightIcons", &D12_State::lightIcons)
        .Field("isRight", &D12_State::isRight)
        .Method("Clean", &D12_State::Clean);
}

} // namespace Quarrow
