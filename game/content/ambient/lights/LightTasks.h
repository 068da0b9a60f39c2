#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "framework/interaction/behaviour/BaseBTTasks.h"

#include <optional>

namespace Engine {
class Light2D;
}

namespace Quarrow {
class LightEffectObject;
}

namespace Quarrow::Nodes {

/// Dims a 2D light from the intensity it has to nothing over `duration`; the tree waits for it unless
/// `doNotWait`. The dimming runs to its end even when the tree stops.
class LightOff2D : public OrlimGame::BaseBTAction {
public:
    Engine::Ref<Engine::Light2D> light2D;
    float duration = 0;
    bool doNotWait = false;

    float Progress() const { return _progress; }
    void SetProgress(float value);

    static void Describe(Engine::TypeBuilder<LightOff2D>& type);

protected:
    void OnActionStart() override;

private:
    float _progress = 1;
    float _intensity = 0;
};

/// Makes a 2D light flicker: after `delay`, `shineCount` dips from `end` to `begin` and back, each way in
/// `shineDuration`. By default the tree goes on at once; the flicker dies with the tree's object.
class LightShining2D : public OrlimGame::BaseBTAction {
public:
    Engine::Ref<Engine::Light2D> light2D;
    int shineCount = 2;
    float shineDuration = 0.2f;
    bool doNotWait = true;
    float delay = 0;
    float begin = 0;
    float end = 1;

    float Progress() const { return _progress; }
    void SetProgress(float value);

    static void Describe(Engine::TypeBuilder<LightShining2D>& type);

protected:
    void OnActionStart() override;

private:
    Engine::Task<> Shine(Engine::Ref<Engine::SceneObject> owner);
    Engine::Task<> KillWhenGone(Engine::Ref<Engine::SceneObject> owner);

    float _progress = 1;
    std::optional<Engine::Sequence> _sequence;
};

/// Stops a light effect of the scene, which keeps the intensity it reached.
class StopLightEffect2D : public OrlimGame::BaseBTAction {
public:
    Engine::Ref<LightEffectObject> effect;

    static void Describe(Engine::TypeBuilder<StopLightEffect2D>& type);

protected:
    void OnActionStart() override;
};

} // namespace Quarrow::Nodes
