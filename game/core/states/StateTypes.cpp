/*
 * Registers the two machines and their state components by name, each base before the class built
 * on it; FsmType::FullName looks these names up for its error texts.
 */
#include "game/core/states/StateTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/states/BehaviorFsmObject.h"
#include "game/core/states/FsmObject.h"

namespace Quarrow {

void RegisterStateTypes(Engine::TypeRegistry& types) {
    types.Register<FsmStateObject>("Quarrow.FsmStateObject");
    types.Register<BaseFsmStateObject>("Quarrow.BaseFsmStateObject");
    types.Register<FsmObject>("Quarrow.FsmObject");
    types.Register<BehaviorStateObject>("Quarrow.BehaviorStateObject");
    types.Register<BehaviorFsmObject>("Quarrow.BehaviorFsmObject");
}

} // namespace Quarrow
