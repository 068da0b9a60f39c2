/*
 * Registers the script that pooled scene objects carry under the name "PoolSceneObject".
 */
#include "framework/core/pools/PoolTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/core/pools/PoolSceneObject.h"

namespace OrlimGame {

void RegisterPoolTypes(Engine::TypeRegistry& types) {
    types.Register<PoolSceneObject>("PoolSceneObject");
}

} // namespace OrlimGame
