#pragma once

#include "game/core/scene/tweens/TweenBase.h"

namespace Engine {
class Drawable;
class SceneObject;
class Skeleton;
} // namespace Engine

namespace Quarrow {

/// Fades every drawer under its target, inactive ones too, from one alpha to another; each keeps its own colour.
class TweenAlpha : public TweenBase {
public:
    Engine::Ref<Engine::SceneObject> target;
    float startValue = 1;
    float endValue = 0;
    float duration = 0;
    /// The alpha last applied.
    float _progress = 0;
    std::vector<Engine::Ref<Engine::Drawable>> _renderers;
    std::vector<Engine::Ref<Engine::Skeleton>> _skeletonRenderers;

    using TweenBase::Play;
    void Play() override;
    /// Puts the alpha on every drawer still there.
    void Apply(float value);

    static void Describe(Engine::TypeBuilder<TweenAlpha>& type);

protected:
    void OnAwake() override;
    void OnComplete() override;
};

} // namespace Quarrow
