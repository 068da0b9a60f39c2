/*
 * Registers the base flow types, the launcher and the event records by name.
 */
#include "game/core/flow/FlowTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/flow/Flow.h"
#include "game/core/flow/GameArgs.h"
#include "game/core/flow/GameLauncher.h"
#include "game/core/flow/Vec3.h"

namespace Quarrow {

void RegisterFlowTypes(Engine::TypeRegistry& types) {
    types.Register<Vec3>("Quarrow.Vec3");
    types.Register<UserPropArgs>("Quarrow.UserPropArgs");
    types.Register<EnterLevelArgs>("Quarrow.EnterLevelArgs");
    // `FlowManager::Change` looks this type up in the registry and refuses a change by type info
    // without it.
    types.Register<IFlow>("Quarrow.IFlow");
    types.Register<Flow>("Quarrow.Flow");
    types.Register<FlowAnyScene>("FlowAnyScene");
    types.Register<GameLauncher>("Quarrow.GameLauncher");
}

} // namespace Quarrow
