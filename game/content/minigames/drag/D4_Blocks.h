#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/CallList.h"
#include "framework/core/BaseObject.h"
#include "game/core/scene/clickables/DragArea.h"

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Collider2D;
class SpriteRenderer;
} // namespace Engine

namespace Quarrow {

/// The layer of the block puzzle's blocks, the only layer their overlap test sees.
constexpr int MiniGameItemLayer = 10;

/// A rectangle: its centre in the world and its size.
class D4_SaveArea {
public:
    virtual ~D4_SaveArea() = default;
    virtual glm::vec3 Center() const = 0;
    virtual glm::vec2 SaveArea() const = 0;
};

/// A rectangle set by value: where a block would stand.
struct D4_SaveAreaTemplate : D4_SaveArea {
    glm::vec3 center{0};
    glm::vec2 size{0};

    glm::vec3 Center() const override { return center; }
    glm::vec2 SaveArea() const override { return size; }
};

/// The frame that keeps the blocks inside it.
class D4_SaveAreaBorder : public OrlimGame::BaseObject, public D4_SaveArea {
public:
    glm::vec2 saveArea{0};
    glm::vec2 saveAreaOffset{0};

    glm::vec3 Center() const override;
    glm::vec2 SaveArea() const override { return saveArea; }
    /// Whether the rectangle lies inside on both axes; `axis` names those it leaves: 0 none, 1 x, 2 y, 3 both.
    bool IsInSaveArea(const D4_SaveArea& area, int& axis) const;

    static void Describe(Engine::TypeBuilder<D4_SaveAreaBorder>& type);
};

/// The colour a block must show.
enum class EBlockID { red = 0, yellow = 1, blue = 2 };

constexpr auto DescribeEnum(EBlockID) {
    return std::array{std::pair{"red", EBlockID::red}, std::pair{"yellow", EBlockID::yellow},
                      std::pair{"blue", EBlockID::blue}};
}

/// A coloured block of the puzzle: dragged, it slides inside the frame, stopping on the axis that would leave it;
/// tapped, it takes the next colour of red, yellow, blue and white. The last block touched is drawn on top.
class D4_Item : public DragArea {
public:
    Engine::Ref<Engine::SpriteRenderer> _sr;
    Engine::Ref<Engine::Collider2D> _collider2D;
    EBlockID blockID = EBlockID::red;
    /// Told after every drag and tap.
    Engine::CallList OnDragEndEvent;
    glm::vec2 saveArea{0};
    glm::vec2 saveAreaOffset{0};
    Engine::Ref<D4_SaveAreaBorder> saveAreaBorder;
    bool isCanDrag = true;
    std::string audioId;
    std::vector<Engine::Ref<Engine::Collider2D>> _overlap;
    /// 0 red, 1 yellow, 2 blue, 3 white.
    int clickInt = 0;
    bool isDrag = false;
    D4_SaveAreaTemplate _cachedSaveAreaTemplate;

    /// Whether the block touches another block or shows a colour other than its own.
    bool IsOverlapItems();

    static void Describe(Engine::TypeBuilder<D4_Item>& type);

    void OnPointerClick(const Engine::PointerEvent& eventData) override;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDragMoveHandle(glm::vec2 fingerPos, glm::vec2 delta) override;
    void OnDragBegin() override;
    void OnDragEnd() override;

private:
    void BringToTop();

    /// The order the scene gives the block: the counter raises it from there, so that the blocks stay above the
    /// panel's veil and plate.
    int _baseOrder = 0;
};

} // namespace Quarrow
