#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/BaseObject.h"

#include <optional>

namespace Engine {
class Light2D;
}

namespace Quarrow {

/// A light effect that can be started and stopped from outside, by a scene binding or a tree.
class ILightEffect {
public:
    virtual ~ILightEffect() = default;
    virtual void Begin() = 0;
    virtual void Stop() = 0;
};

/// The scene component that a tree's StopLightEffect2D names; what starting and stopping do is the subclass's.
class LightEffectObject : public OrlimGame::BaseObject, public ILightEffect {
public:
    static void Describe(Engine::TypeBuilder<LightEffectObject>& type);
};

/// Swells a 2D light from `begin` to `end` and back in a loop, or runs a number of passes, by tweening a progress
/// that the light's intensity follows.
class LightIntensityEffect : public LightEffectObject {
public:
    Engine::Ref<Engine::Light2D> light2D;
    bool startOnEnable = false;
    bool loop = true;
    /// -1 is endless.
    int playCount = -1;
    Engine::LoopType loopType = Engine::LoopType::Yoyo;
    float duration = 3;
    float begin = 0;
    float end = 1;
    Engine::Ease ease = Engine::Ease::Linear;

    /// Starts again from the progress it stands at.
    void Begin() override;
    /// The light keeps the intensity it has.
    void Stop() override;

    float Progress() const { return _progress; }
    /// Also puts the intensity for the progress on the light.
    void SetProgress(float value);
    bool IsPlaying() const;

    static void Describe(Engine::TypeBuilder<LightIntensityEffect>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _progress = 0;
    std::optional<Engine::Sequence> _sequence;
};

/// The intensity between `begin` and `end` at a progress, which is clamped to 0..1.
float LightIntensityAt(float begin, float end, float progress);

} // namespace Quarrow
