#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Script.h"

namespace OrlimGame {

/// Placed on pooled scene objects: tells its pool when its object is switched on and off, so that switching a
/// spawned object off returns it. Game components that live on pooled objects derive from it.
class PoolSceneObject : public Engine::Script {
public:
    Engine::Chain<PoolSceneObject&> enableEvent;
    Engine::Chain<PoolSceneObject&> disableEvent;

    /// Switches its object off, which gives it back to its pool.
    virtual void Destroy();

    static void Describe(Engine::TypeBuilder<PoolSceneObject>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace OrlimGame
