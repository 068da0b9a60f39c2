#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
}

namespace Quarrow {

/// Camera tweens of the game; each first ends the camera's running ones.
namespace CameraExt {

void TweenOrthoSizeTo(const Engine::Ref<Engine::Camera>& camera, float toValue, float duration,
                      Engine::Delegate<void()> onComplete = {});
/// From `fromValue`, at once, back to the size recorded at start-up.
void TweenOrthoSizeToDefault(const Engine::Ref<Engine::Camera>& camera, float fromValue, float duration,
                             Engine::Delegate<void()> onComplete = {});
/// Shakes the camera's rotation, fading out: 10 vibrations.
void TweenShake(const Engine::Ref<Engine::Camera>& camera, float strength, float duration,
                Engine::Delegate<void()> onComplete = {});

} // namespace CameraExt

} // namespace Quarrow
