/*
 * Registers the two navigation item types, OrlimNavigationItem first because BaseNavItem's
 * description names it as its base.
 */
#include "framework/interaction/navigation/NavigationTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/interaction/navigation/BaseNavItem.h"

namespace OrlimGame {

void RegisterNavigationTypes(Engine::TypeRegistry& types) {
    types.Register<OrlimNavigationItem>("OrlimNavigationItem");
    types.Register<BaseNavItem>("BaseNavItem");
}

} // namespace OrlimGame
