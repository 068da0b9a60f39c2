/*
 * Finds the neighbour of a navigation item in a direction and hands it to the control as the new
 * hover. Items enter a run-wide list when enabled and leave it when disabled. A move first tries
 * the neighbour named for that direction, then, if the constraint allows, searches the items of
 * the same group through one shared scratch list. The control calls back into the item when its
 * hover changes.
 */
#include "framework/interaction/navigation/OrlimNavigationItem.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/RunState.h"
#include "framework/interaction/navigation/OrlimNavigationControl.h"

#include <limits>

namespace OrlimGame {
namespace {

using Engine::Ref;
using Item = OrlimNavigationItem;
using Constraint = OrlimNavigationItem::Constraint;

/// The run's items: those switched on, and the scratch list of one group.
struct NavigationLists {
    Item::Items items;
    Item::Items tempList;
};

NavigationLists& Lists() {
    return *RunState::Of().Single<NavigationLists>();
}

} // namespace

Ref<Item> Item::GetLeft() {
    // A named neighbour is taken before the constraint is looked at, and its group isn't checked.
    if (IsActive(left)) {
        return left;
    }
    if (constraint == Constraint::Vertical || constraint == Constraint::Explicit) {
        return {};
    }
    // The sideways offset weighs double, so items on the same row are preferred; up and down swap
    // the weights to prefer the same column.
    return Get({-1, 0, 0}, 1, 2);
}

Ref<Item> Item::GetRight() {
    if (IsActive(right)) {
        return right;
    }
    if (constraint == Constraint::Vertical || constraint == Constraint::Explicit) {
        return {};
    }
    return Get({1, 0, 0}, 1, 2);
}

Ref<Item> Item::GetUp() {
    if (IsActive(up)) {
        return up;
    }
    if (constraint == Constraint::Horizontal || constraint == Constraint::Explicit) {
        return {};
    }
    return Get({0, 1, 0}, 2, 1);
}

Ref<Item> Item::GetDown() {
    if (IsActive(down)) {
        return down;
    }
    if (constraint == Constraint::Horizontal || constraint == Constraint::Explicit) {
        return {};
    }
    return Get({0, -1, 0}, 2, 1);
}

// Picks the cheapest candidate inside a cone around the direction. The cone test is done in world
// space, the cost in this item's own space. For a left move with weights 1 and 2, an item at (-3,
// 2) costs 9 + 16 = 25 and one at (-4, 1) costs 16 + 4 = 20, so the second wins although it is
// farther away.
Ref<Item> Item::Get(glm::vec3 myDir, float x, float y) {
    const Engine::SceneObject& self = Owner();
    const glm::quat rotation = self.Rotation();
    const glm::quat toOwn = glm::inverse(rotation);
    const glm::vec3 dir = rotation * myDir;
    const glm::vec3 center = GetCenter(self);
    float best = std::numeric_limits<float>::max();
    Ref<Item> result;
    Items& candidates = GetList(group);
    for (int i = 0; i < candidates.size; ++i) {
        const Ref<Item> candidate = candidates[i];
        // Explicit items are passed over as targets too; a move reaches them only as a named
        // neighbour.
        if (candidate.TryGet() == this || !candidate || candidate->constraint == Constraint::Explicit) {
            continue;
        }
        const glm::vec3 d = GetCenter(candidate->Owner()) - center;
        const float length = glm::length(d);
        // An item at the same place has no direction; the zero vector gives a dot product of 0, so
        // the cone test drops it without a division by zero.
        const glm::vec3 n = length > 1e-5f ? d / length : glm::vec3(0);
        if (glm::dot(dir, n) < 0.707f) {
            continue;
        }
        const glm::vec3 v = toOwn * d;
        const float cost = (v.x * x) * (v.x * x) + (v.y * y) * (v.y * y) + v.z * v.z;
        // On equal cost the later item in the list, the one enabled last, wins.
        if (cost <= best) {
            result = candidate;
            best = cost;
        }
    }
    // The list is shared by the run, so it is emptied to keep no references between searches.
    candidates.Clear();
    return result;
}

bool Item::IsHover() const {
    // The cast only serves to build a Ref for the comparison; the item isn't changed.
    return OrlimNavigationControl::Instance().IsHover(Ref<Item>(const_cast<Item*>(this)));
}

void Item::HoverThis() {
    OrlimNavigationControl::Instance().SetHover(Ref<Item>(this));
}

void Item::Internal_MoveLeft() {
    OrlimNavigationControl::Instance().SetHover(GetLeft());
}

void Item::Internal_MoveRight() {
    OrlimNavigationControl::Instance().SetHover(GetRight());
}

void Item::Internal_MoveUp() {
    OrlimNavigationControl::Instance().SetHover(GetUp());
}

void Item::Internal_MoveDown() {
    OrlimNavigationControl::Instance().SetHover(GetDown());
}

void Item::Internal_Move(OrlimDirection direction) {
    switch (direction) {
    case OrlimDirection::left: Internal_MoveLeft(); break;
    case OrlimDirection::right: Internal_MoveRight(); break;
    case OrlimDirection::up: Internal_MoveUp(); break;
    case OrlimDirection::down: Internal_MoveDown(); break;
    default: break;
    }
}

// Listeners are told before the subclass redraws. The control has already updated its hover, so
// IsHover is right in both.
void Item::Internal_HoverStateChanged() {
    if (!OnNavigationChanged.Empty()) {
        OnNavigationChanged();
    }
    OnHoverChangedHandle(true);
}

bool Item::IsActive(const Ref<Item>& item) {
    return item && item->IsActiveAndEnabled();
}

glm::vec3 Item::GetCenter(const Engine::SceneObject& go) {
    return go.Position();
}

Item::Items& Item::list() {
    return Lists().items;
}

Item::Items& Item::tempList() {
    return Lists().tempList;
}

Item::Items& Item::GetList(int32_t group) {
    NavigationLists& lists = Lists();
    lists.tempList.Clear();
    for (int i = 0; i < lists.items.size; ++i) {
        const Ref<Item>& item = lists.items[i];
        if (item && item->group == group) {
            lists.tempList.Add(item);
        }
    }
    return lists.tempList;
}

void Item::OnEnable() {
    BaseObject::OnEnable();
    list().Add(Ref<Item>(this));
}

void Item::OnDisable() {
    BaseObject::OnDisable();
    // The list and the control belong to the run; once it is gone there is nothing to leave.
    if (RunState::Find() == nullptr) {
        return;
    }
    const Ref<Item> self(this);
    list().Remove(self);
    // Gives back the hover if this item has it; the item itself isn't told, only the control's
    // listeners.
    OrlimNavigationControl::Instance().ExitItem(self);
}

void Item::Describe(Engine::TypeBuilder<Item>& type) {
    type.Base<BaseObject>()
        .Field("constraint", &Item::constraint)
        .Field("group", &Item::group)
        .Field("left", &Item::left)
        .Field("right", &Item::right)
        .Field("up", &Item::up)
        .Field("down", &Item::down);
}

} // namespace OrlimGame
