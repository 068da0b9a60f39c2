/*
 * Picks how a chain piece looks and ties it to the cell it stands on. UpdateIcon sets the sprite
 * and tint for the piece's type; UpdateState later swaps only the sprite, so the tint stays. The
 * cell calls UpdateState at the end of each move in, once curState points at it.
 */
#include "game/content/minigames/chain/D12_Item.h"

#include "engine/core/Color.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Quarrow {

namespace {

/// The tint of a piece drawn with the common sprite; other types stay white.
Engine::Color TintOf(D12_State::ItemType type) {
    using T = D12_State::ItemType;
    switch (type) {
    case T::red: return {172 / 255.0f, 68 / 255.0f, 50 / 255.0f, 1};
    case T::blue: return {43 / 255.0f, 88 / 255.0f, 206 / 255.0f, 1};
    case T::yellow: return {214 / 255.0f, 196 / 255.0f, 16 / 255.0f, 1};
    default: return {1, 1, 1, 1};
    }
}

std::shared_ptr<Engine::Sprite> At(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, size_t index) {
    return index < sprites.size() ? sprites[index] : nullptr;
}

} // namespace

// False while the piece stands on no cell.
bool D12_Item::IsRight() const {
    return curState && curState->itemType == itemType;
}

void D12_Item::SetControlEnable(bool value) {
    controlEnable = value;
    ControlStateChanged();
}

// The type's number is the index. With two sprites listed, red (2) falls outside and gets slot 1,
// the common sprite.
std::shared_ptr<Engine::Sprite> D12_Item::darkIcon() const {
    const auto type = static_cast<size_t>(itemType);
    return type < darkIcons.size() ? darkIcons[type] : At(darkIcons, 1);
}

// Tests the size of darkIcons, not lightIcons, so it chooses between own and common sprite exactly
// as darkIcon does. A piece on the common sprite therefore looks the same lit or dark.
std::shared_ptr<Engine::Sprite> D12_Item::lightIcon() const {
    const auto type = static_cast<size_t>(itemType);
    return type < darkIcons.size() ? At(lightIcons, type) : At(darkIcons, 1);
}

void D12_Item::UpdateIcon() {
    // White first, so that a tint from an earlier type does not colour a sprite that has its own
    // look.
    const Engine::Color white{1, 1, 1, 1};
    if (icon) {
        icon->SetColor(white);
    }
    if (mash) {
        mash->SetColor(white);
    }
    const auto type = static_cast<size_t>(itemType);
    if (type < darkIcons.size()) {
        if (icon) {
            icon->SetSprite(darkIcons[type]);
        }
        return;
    }
    const Engine::Color tint = TintOf(itemType);
    if (icon) {
        icon->SetSprite(At(darkIcons, 1));
        icon->SetColor(tint);
    }
    if (mash) {
        mash->SetColor(tint);
    }
}

void D12_Item::UpdateState() {
    if (!icon) {
        return;
    }
    // Comes before the colour test, so a black piece without a child shows the tail on any cell.
    if (itemType == ItemType::black && !child) {
        icon->SetSprite(tailIcon);
        return;
    }
    icon->SetSprite(IsRight() ? lightIcon() : darkIcon());
}

void D12_Item::Replay() {
    // Goes through the cell, which drops both its link to the piece and the piece's link to it.
    if (curState) {
        curState->Clean();
    }
}

void D12_Item::Describe(Engine::TypeBuilder<D12_Item>& type) {
    type.Base<BaseObject>()
        .Field("anchor", &D12_Item::anchor)
        .Field("icon", &D12_Item::icon)
        .Field("lightIcons", &D12_Item::lightIcons)
        .Field("darkIcons", &D12_Item::darkIcons)
        .Field("tailIcon", &D12_Item::tailIcon)
        .Field("itemType", &D12_Item::itemType)
        .Field("mash", &D12_Item::mash)
        .Field("controlEnable", &D12_Item::controlEnable)
        .Method("Replay", &D12_Item::Replay)
        .Method("CleanState", &D12_Item::CleanState);
}

} // namespace Quarrow
