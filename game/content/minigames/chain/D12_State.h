#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"
#include "framework/core/tools/OrlimPoint2.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Quarrow {

class D12_Item;

/// One cell of the chain board: empty, a wall, or a coloured goal that lights when a piece of its colour stands on
/// it.
class D12_State : public OrlimGame::BaseObject {
public:
    /// The colours of cells and pieces; red, blue and yellow cells are goals.
    enum class ItemType { empty = 0, black = 1, red = 2, blue = 3, yellow = 4, white = 5, disable = 6 };

    Engine::Ref<Engine::SceneObject> child;
    ItemType itemType = ItemType::empty;
    Engine::Ref<Engine::SpriteRenderer> spRender;
    /// By type: the plain look, and the lit look under a piece of the cell's own colour.
    std::vector<std::shared_ptr<Engine::Sprite>> icons;
    std::vector<std::shared_ptr<Engine::Sprite>> lightIcons;
    Engine::Ref<D12_Item> inItem;
    bool isRight = false;
    /// Its column and row, given when the board is built.
    OrlimGame::OrlimPoint2 cellIndex;

    bool IsEmpty() const { return !inItem; }
    static bool IsGoal(ItemType type) {
        return type == ItemType::red || type == ItemType::blue || type == ItemType::yellow;
    }
    /// Takes the type and its plain look, upright.
    void SetType(ItemType type);
    /// Puts the piece here, out of the cell it stood on; it moves to this cell when `refreshPos` is set.
    void MoveIn(const Engine::Ref<D12_Item>& item, bool refreshPos);
    /// Its piece forgets it, and it empties as a cell that a piece left.
    void Clean();
    /// Back to the plain look of its type, counted as not right.
    void ShowPlain();

    static void Describe(Engine::TypeBuilder<D12_State>& type);
};

constexpr auto DescribeEnum(D12_State::ItemType) {
    using T = D12_State::ItemType;
    return std::array{std::pair{"empty", T::empty},    std::pair{"black", T::black},   std::pair{"red", T::red},
                      std::pair{"blue", T::blue},      std::pair{"yellow", T::yellow}, std::pair{"white", T::white},
                      std::pair{"disable", T::disable}};
}

} // namespace Quarrow
