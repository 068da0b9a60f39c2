#include "game/core/flow/GameFlowTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/flow/LevelMap.h"

namespace Quarrow {

void RegisterGameFlowTypes(Engine::TypeRegistry& types) {
    types.Register<LevelMapObject>("Quarrow.LevelMapObject");
}

} // namespace Quarrow
