/*
 * Turns the switching on and off of a scene object into notices its pool can hook; Destroy only
 * switches the object off.
 */
#include "framework/core/pools/PoolSceneObject.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace OrlimGame {

void PoolSceneObject::Destroy() {
    Owner().SetActive(false);
}

void PoolSceneObject::OnEnable() {
    enableEvent(*this);
}

void PoolSceneObject::OnDisable() {
    disableEvent(*this);
}

void PoolSceneObject::Describe(Engine::TypeBuilder<PoolSceneObject>& type) {
    type.Base<Engine::Script>();
}

} // namespace OrlimGame
