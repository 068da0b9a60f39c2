#pragma once

#include "framework/core/pools/EngineObjectPool.h"

namespace OrlimGame {

class PoolSceneObject;

/// A pool of template copies that also takes an object back when anything switches it off: each spawned object
/// carries a PoolSceneObject whose switch-off despawns it.
class SceneObjectPool : public EngineObjectPool<Engine::SceneObject> {
public:
    using EngineObjectPool::EngineObjectPool;

    /// Listens to a spawned object's switch-off.
    void OnRecycle(PoolSceneObject& pooled);

protected:
    void OnObjectSpawned(Engine::Ref<Engine::SceneObject> obj) override;
    void OnObjectDeSpawned(Engine::Ref<Engine::SceneObject> obj) override;
};

} // namespace OrlimGame
