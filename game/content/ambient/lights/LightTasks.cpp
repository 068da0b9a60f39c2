/*
 * Runs the behaviour-tree actions that dim a light, make it flicker or stop a scene's light
 * effect. The dimming and the flicker tween a progress from 1, and their SetProgress turns each
 * value into an intensity. Whether the tree waits depends on `doNotWait`: success is reported
 * either at once or from the tween's completion callback. The flicker also starts two scheduler
 * routines, one that waits out the delay and builds the sequence, and one that ends it with the
 * owner.
 */
#include "game/content/ambient/lights/LightTasks.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/content/ambient/lights/LightEffect.h"

#include <algorithm>

namespace Quarrow::Nodes {

void LightOff2D::SetProgress(float value) {
    _progress = value;
    if (light2D) {
        // The progress is a share of the intensity captured at the start: with 0.8 captured,
        // progress 0.5 gives 0.4.
        light2D->SetIntensity(std::clamp(value, 0.0f, 1.0f) * _intensity);
    }
}

void LightOff2D::OnActionStart() {
    _progress = 1;
    // This must be read before the first SetProgress, which overwrites the light's intensity and
    // scales by this value.
    _intensity = light2D ? light2D->Intensity() : 0;
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    // Without a tween service the light goes dark in one step and the tree moves on.
    if (!tweens) {
        SetProgress(0);
        TaskSuccess();
        return;
    }
    auto tween = tweens->To(*this, &LightOff2D::Progress, &LightOff2D::SetProgress, 0.0f, duration)
                     .SetEase(Engine::Ease::Linear);
    if (doNotWait) {
        TaskSuccess();
        return;
    }
    // The tween can outlast this task, so the callback checks the weak pointer before it touches
    // the task.
    std::weak_ptr<Engine::Object> alive = weak_from_this();
    tween.OnComplete([this, alive] {
        if (alive.lock()) {
            TaskSuccess();
        }
    });
}

void LightOff2D::Describe(Engine::TypeBuilder<LightOff2D>& type) {
    type.Base<OrlimGame::BaseBTAction>()
        .Field("light2D", &LightOff2D::light2D)
        .Field("duration", &LightOff2D::duration)
        .Field("doNotWait", &LightOff2D::doNotWait);
}

void LightShining2D::SetProgress(float value) {
    _progress = value;
    if (light2D) {
        light2D->SetIntensity(LightIntensityAt(begin, end, value));
    }
}

void LightShining2D::OnActionStart() {
    _progress = 1;
    // Success is reported before the delay begins, so the tree waits for neither the delay nor the
    // flicker.
    if (doNotWait) {
        TaskSuccess();
    }
    auto owner = OwnerRef();
    // The routine is not held by the tick: its host is the tree's object, whose end cancels the wait.
    Engine::Application::Current()->Scheduler().Start(Shine(owner), [owner] { return static_cast<bool>(owner); });
}

Engine::Task<> LightShining2D::Shine(Engine::Ref<Engine::SceneObject> owner) {
    co_await Engine::Delay(delay);
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    // The owner may have gone during the delay, in which case no flicker is built.
    if (!tweens || !owner) {
        co_return;
    }
    Engine::Sequence sequence = tweens->MakeSequence();
    // Each shine adds two tweens, down to 0 and back to 1, so 2 shines of 0.2 seconds a way last
    // 0.8 seconds.
    for (int shine = 0; shine < shineCount; ++shine) {
        sequence.Append(tweens->To(*this, &LightShining2D::Progress, &LightShining2D::SetProgress, 0.0f, shineDuration)
                            .SetEase(Engine::Ease::Linear));
        sequence.Append(tweens->To(*this, &LightShining2D::Progress, &LightShining2D::SetProgress, 1.0f, shineDuration)
                            .SetEase(Engine::Ease::Linear));
    }
    // KillWhenGone takes its sequence from this field, so it must be set before that routine
    // starts.
    _sequence = sequence;
    Engine::Application::Current()->Scheduler().Start(KillWhenGone(owner));
    std::weak_ptr<Engine::Object> alive = weak_from_this();
    sequence.OnComplete([this, alive] {
        if (alive.lock() && !doNotWait) {
            TaskSuccess();
        }
    });
    sequence.Play();
}

Engine::Task<> LightShining2D::KillWhenGone(Engine::Ref<Engine::SceneObject> owner) {
    // The routine keeps its own copy, so it still watches this sequence if a later start replaces
    // the field.
    std::optional<Engine::Sequence> watched = _sequence;
    // The wait also ends when the sequence is no longer active, so the routine does not linger
    // after a finished flicker.
    co_await Engine::WaitUntil([owner, watched] { return !owner || !watched->IsActive(); });
    if (!owner) {
        watched->Kill();
    }
}

void LightShining2D::Describe(Engine::TypeBuilder<LightShining2D>& type) {
    type.Base<OrlimGame::BaseBTAction>()
        .Field("light2D", &LightShining2D::light2D)
        .Field("shineCount", &LightShining2D::shineCount)
        .Field("shineDuration", &LightShining2D::shineDuration)
        .Field("doNotWait", &LightShining2D::doNotWait)
        .Field("delay", &LightShining2D::delay)
        .Field("begin", &LightShining2D::begin)
        .Field("end", &LightShining2D::end);
}

void StopLightEffect2D::OnActionStart() {
    if (effect) {
        effect->Stop();
    }
    TaskSuccess();
}

void StopLightEffect2D::Describe(Engine::TypeBuilder<StopLightEffect2D>& type) {
    type.Base<OrlimGame::BaseBTAction>().Field("effect", &StopLightEffect2D::effect);
}

} // namespace Quarrow::Nodes
