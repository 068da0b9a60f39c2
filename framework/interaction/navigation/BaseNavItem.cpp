/*
 * Asks a navigation item to redraw its hover look on starting and on later enabling.
 */
#include "framework/interaction/navigation/BaseNavItem.h"

#include "engine/core/TypeBuilder.h"

namespace OrlimGame {

void BaseNavItem::OnStart() {
    OrlimNavigationItem::OnStart();
    UpdateHover();
}

void BaseNavItem::OnEnable() {
    OrlimNavigationItem::OnEnable();
    // Before the start this is skipped, since OnStart does the redraw itself.
    if (IsStarted()) {
        UpdateHover();
    }
}

void BaseNavItem::Describe(Engine::TypeBuilder<BaseNavItem>& type) {
    type.Base<OrlimNavigationItem>()
        .Method("PressDown", &BaseNavItem::PressDown)
        .Method("PressUp", &BaseNavItem::PressUp);
}

} // namespace OrlimGame
