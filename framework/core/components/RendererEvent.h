#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/scene/Script.h"

namespace Engine {
class Drawable;
}

namespace OrlimGame {

/// Tells its listeners when its object's drawer comes into some camera's view and when it leaves the last one.
class RendererEvent : public Engine::Script {
public:
    using SimpleHandle = Engine::Delegate<void()>;

    SimpleHandle On_BecameVisible;
    SimpleHandle On_BecameInvisible;

    static void Describe(Engine::TypeBuilder<RendererEvent>& type);

protected:
    /// Listens from its wake to its destruction, so a drawer switched off with the object still tells it.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnVisibilityChanged(bool visible);

    Engine::Ref<Engine::Drawable> renderer;
};

} // namespace OrlimGame
