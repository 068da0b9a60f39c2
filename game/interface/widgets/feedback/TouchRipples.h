#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"
#include "framework/core/pools/SceneObjectPool.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>

namespace Engine {
class CanvasGroup;
class Label;
class RectTransform;
class Sprite;
class UIImage;
} // namespace Engine

namespace Quarrow {

/// One ripple under a touch: it grows from nothing and fades in a fifth of a second.
class ClickEffect : public OrlimGame::BaseObject {
public:
    Engine::Ref<Engine::UIImage> effectIcon;
    Engine::Ref<Engine::RectTransform> thisRect;

    /// `callBack` runs once the ripple has grown.
    void Show(glm::vec3 pos, std::function<void()> callBack);

    static void Describe(Engine::TypeBuilder<ClickEffect>& type);
};

/// The ripples' pool, under the ripple layer.
class ClickEffectPool : public OrlimGame::SceneObjectPool {
public:
    using SceneObjectPool::SceneObjectPool;
};

/// Shows a ripple under every new touch, on a layer that fades with the screen's fades.
class MouseControl : public OrlimGame::BaseObject {
public:
    Engine::Ref<Engine::SceneObject> ClickEffect;
    Engine::Ref<Engine::RectTransform> ClickEffectParent;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    // A pointer picture, kept for the scenes that set it; the ripples do not use it.
    std::shared_ptr<Engine::Sprite> defaultIcon;
    std::shared_ptr<Engine::Sprite> clickIcon;
    Engine::Ref<Engine::UIImage> mouseImage;
    Engine::Ref<Engine::RectTransform> thisTransform;
    Engine::Ref<Engine::RectTransform> mouseTransform;
    Engine::Ref<Engine::Label> text;

    /// The ripple layer fades in (`forward`) or out over `time`; not in the title scene when it comes back.
    void ChangeFade(float time, bool forward);

    static void Describe(Engine::TypeBuilder<MouseControl>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    std::shared_ptr<ClickEffectPool> clickEffectPool;
};

} // namespace Quarrow
