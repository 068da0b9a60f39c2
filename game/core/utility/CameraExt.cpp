/*
 * Animates a camera's orthographic size and shakes its rotation through the tween service. Each
 * public call ignores a null camera, then goes through one helper that both looks up the service
 * and ends the camera's running tweens, so a shake and a zoom replace each other. When there is no
 * service the end state is applied at once and the callback still runs, so callers can rely on it
 * for any live camera.
 */
#include "game/core/utility/CameraExt.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/core/utility/GameUtility.h"

namespace Quarrow {
namespace {

// Besides looking up the service, this kills the camera's tweens, and callers depend on that.
// Gives null without a running application or tween service.
Engine::TweenManager* Tweens(const Engine::Ref<Engine::Camera>& camera) {
    auto* app = Engine::Application::Current();
    auto* tweens = app ? app->FindService<Engine::TweenManager>() : nullptr;
    if (tweens && camera) {
        tweens->Kill(*camera);
    }
    return tweens;
}

void Finish(Engine::Tween tween, Engine::Delegate<void()> onComplete) {
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
}

} // namespace

void CameraExt::TweenOrthoSizeTo(const Engine::Ref<Engine::Camera>& camera, float toValue, float duration,
                                 Engine::Delegate<void()> onComplete) {
    // With no camera the callback is not called either.
    if (!camera) {
        return;
    }
    auto* tweens = Tweens(camera);
    if (!tweens) {
        camera->SetOrthographicSize(toValue);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    Finish(
        tweens->To(*camera, &Engine::Camera::OrthographicSize, &Engine::Camera::SetOrthographicSize, toValue, duration),
        std::move(onComplete));
}

void CameraExt::TweenOrthoSizeToDefault(const Engine::Ref<Engine::Camera>& camera, float fromValue, float duration,
                                        Engine::Delegate<void()> onComplete) {
    if (!camera) {
        return;
    }
    // Called only to end the running tweens, before the start size is written, so that an older
    // zoom cannot overwrite it.
    Tweens(camera);
    camera->SetOrthographicSize(fromValue);
    // The target size is read now; a preferred size recorded during the zoom does not redirect it.
    TweenOrthoSizeTo(camera, GameUtility::CameraPreferredOrthoSize(), duration, std::move(onComplete));
}

void CameraExt::TweenShake(const Engine::Ref<Engine::Camera>& camera, float strength, float duration,
                           Engine::Delegate<void()> onComplete) {
    if (!camera) {
        return;
    }
    auto* tweens = Tweens(camera);
    if (!tweens) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // The shake turns the object that owns the camera, in local degrees, with the same strength on
    // all three axes.
    auto get = [](Engine::Camera& shaken) { return shaken.Owner().LocalEulerAngles(); };
    auto set = [](Engine::Camera& shaken, glm::vec3 degrees) { shaken.Owner().SetLocalEulerAngles(degrees); };
    Finish(tweens->Shake(*camera, get, set, glm::vec3(strength), duration, 10), std::move(onComplete));
}

} // namespace Quarrow
