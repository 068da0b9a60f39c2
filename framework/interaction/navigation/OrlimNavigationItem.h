#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"
#include "framework/core/tools/BetterList.h"
#include "framework/interaction/lists/OrlimDirection.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <utility>

namespace Engine {
class SceneObject;
}

namespace OrlimGame {

/// A place that keys or a controller can move the hover to: it names its neighbours, or lets a search find the
/// nearest switched-on item of its group within 45 degrees of the direction.
class OrlimNavigationItem : public BaseObject {
public:
    /// The directions the automatic search serves; the numbers are stored in scene files.
    enum class Constraint : int32_t { None = 0, Vertical = 1, Horizontal = 2, Explicit = 3 };
    using NavigationChanged = Engine::Chain<>;
    using Items = BetterList<Engine::Ref<OrlimNavigationItem>>;

    Constraint constraint = Constraint::Explicit;
    /// Only items of one group find each other.
    int32_t group = 0;
    /// Each counts only while it exists and is active and enabled.
    Engine::Ref<OrlimNavigationItem> left;
    Engine::Ref<OrlimNavigationItem> right;
    Engine::Ref<OrlimNavigationItem> up;
    Engine::Ref<OrlimNavigationItem> down;
    /// Raised when this item gains or loses the hover; `IsHover` tells which.
    NavigationChanged OnNavigationChanged;

    /// The explicit neighbour when it counts; else the search, where the constraint allows that direction.
    Engine::Ref<OrlimNavigationItem> GetLeft();
    Engine::Ref<OrlimNavigationItem> GetRight();
    Engine::Ref<OrlimNavigationItem> GetUp();
    Engine::Ref<OrlimNavigationItem> GetDown();

    bool IsHover() const;
    void HoverThis();
    void Internal_MoveLeft();
    void Internal_MoveRight();
    void Internal_MoveUp();
    void Internal_MoveDown();
    /// `none` and values beyond the four directions do nothing.
    void Internal_Move(OrlimDirection direction);
    void Internal_HoverStateChanged();

    static bool IsActive(const Engine::Ref<OrlimNavigationItem>& item);
    static glm::vec3 GetCenter(const Engine::SceneObject& go);
    /// Every switched-on item, in the order they were switched on.
    static Items& list();
    /// The scratch list of one group's items that every search refills and empties when done.
    static Items& tempList();
    /// The shared scratch list, refilled with the items of `group` in `list` order. Searches refill it, so they
    /// must not nest.
    static Items& GetList(int32_t group);

    static void Describe(Engine::TypeBuilder<OrlimNavigationItem>& type);

protected:
    /// `justNow` is true when the hover has just changed, false for a refresh of the look.
    virtual void OnHoverChangedHandle(bool justNow) { (void)justNow; }
    void OnEnable() override;
    void OnDisable() override;

private:
    /// `myDir` is in the item's own space; the weights stretch the cost across and along the direction.
    Engine::Ref<OrlimNavigationItem> Get(glm::vec3 myDir, float x, float y);
};

constexpr auto DescribeEnum(OrlimNavigationItem::Constraint) {
    using C = OrlimNavigationItem::Constraint;
    return std::array{std::pair{"None", C::None}, std::pair{"Vertical", C::Vertical},
                      std::pair{"Horizontal", C::Horizontal}, std::pair{"Explicit", C::Explicit}};
}

} // namespace OrlimGame
