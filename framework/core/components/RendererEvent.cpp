/*
 * Forwards the visibility changes of the drawer on the same object to one of two delegates.
 * Without a drawer nothing is subscribed.
 */
#include "framework/core/components/RendererEvent.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

namespace OrlimGame {

void RendererEvent::Awake() {
    renderer = Owner().GetComponent<Engine::Drawable>();
    if (renderer) {
        renderer->onVisibilityChanged.Add(Engine::Bind(this, &RendererEvent::OnVisibilityChanged));
    }
}

void RendererEvent::OnDestroy() {
    // The drawer may be gone before this component, so it is pinned first; the removal names the
    // same object and method as the subscription.
    if (auto drawable = renderer.Pin()) {
        drawable->onVisibilityChanged.Remove(Engine::Bind(this, &RendererEvent::OnVisibilityChanged));
    }
}

void RendererEvent::OnVisibilityChanged(bool visible) {
    // Copied: a listener may replace itself.
    SimpleHandle call = visible ? On_BecameVisible : On_BecameInvisible;
    if (call) {
        call();
    }
}

void RendererEvent::Describe(Engine::TypeBuilder<RendererEvent>& type) {
    type.Base<Engine::Script>();
}

} // namespace OrlimGame
