/*
 * Ties a pooled object's active state to its place in the pool. Spawning hooks the switch-off
 * notice and then switches the object on; despawning switches it off and unhooks.
 */
#include "framework/core/pools/SceneObjectPool.h"

#include "framework/core/pools/PoolSceneObject.h"

namespace OrlimGame {

void SceneObjectPool::OnObjectSpawned(Engine::Ref<Engine::SceneObject> obj) {
    EngineObjectPool::OnObjectSpawned(obj);
    if (!obj) {
        return;
    }
    // A reused copy, or a template that has the script, already carries one, so it is added only
    // when absent.
    auto pooled = obj->GetComponent<PoolSceneObject>();
    if (!pooled) {
        pooled = obj->AddComponent<PoolSceneObject>();
    }
    pooled->disableEvent.Add(Engine::Bind(this, &SceneObjectPool::OnRecycle));
    obj->SetActive(true);
}

void SceneObjectPool::OnRecycle(PoolSceneObject& pooled) {
    Despawn(pooled.OwnerRef());
}

void SceneObjectPool::OnObjectDeSpawned(Engine::Ref<Engine::SceneObject> obj) {
    EngineObjectPool::OnObjectDeSpawned(obj);
    if (!obj) {
        return;
    }
    // Its disable notice comes back here once more and finds the object no longer active.
    obj->SetActive(false);
    if (auto pooled = obj->GetComponent<PoolSceneObject>()) {
        // Pairs with the Add at spawn; otherwise each reuse would leave one more handler behind.
        pooled->disableEvent.Remove(Engine::Bind(this, &SceneObjectPool::OnRecycle));
    }
}

} // namespace OrlimGame
