#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"
#include "framework/core/tools/OrlimPoint2.h"
#include "game/content/minigames/chain/D12_State.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Quarrow {

/// A piece of the chain board. Pieces are linked into chains through `child` and `parent`; the two ends of a chain
/// point at each other through `tail`, and only an end, or a piece on its own, can be dragged.
class D12_Item : public OrlimGame::BaseObject {
public:
    using ItemType = D12_State::ItemType;

    /// Where its link line ends.
    Engine::Ref<Engine::SceneObject> anchor;
    Engine::Ref<Engine::SpriteRenderer> icon;
    /// By type: the look on a cell of its colour, and elsewhere.
    std::vector<std::shared_ptr<Engine::Sprite>> lightIcons;
    std::vector<std::shared_ptr<Engine::Sprite>> darkIcons;
    /// A black piece at the end of its chain.
    std::shared_ptr<Engine::Sprite> tailIcon;
    ItemType itemType = ItemType::red;
    Engine::Ref<D12_Item> child;
    Engine::Ref<D12_Item> parent;
    Engine::Ref<D12_Item> tail;
    /// Its colour also colours its link line.
    Engine::Ref<Engine::SpriteRenderer> mash;
    Engine::Ref<D12_State> curState;
    OrlimGame::OrlimPoint2 curIndex;
    bool controlEnable = true;

    bool IsRight() const;
    bool IsHead() const { return child && !parent; }
    bool IsTailOrHead() const { return !(child && parent); }
    bool AllowDrag() const { return IsTailOrHead() && controlEnable; }
    bool ControlEnable() const { return controlEnable; }
    void SetControlEnable(bool value);
    OrlimGame::OrlimPoint2 CurrentIndex() const { return curIndex; }
    std::shared_ptr<Engine::Sprite> darkIcon() const;
    std::shared_ptr<Engine::Sprite> lightIcon() const;

    /// Its colour: the sprite of its type, or the common sprite tinted by type.
    void UpdateIcon();
    /// Lit on a cell of its colour, dark elsewhere; a black end of a chain shows the tail.
    void UpdateState();
    /// Leaves its cell.
    void Replay();
    /// Forgets its cell, which keeps nothing of it.
    void CleanState() { curState = {}; }

    static void Describe(Engine::TypeBuilder<D12_Item>& type);

protected:
    virtual void ControlStateChanged() {}
};

} // namespace Quarrow
