#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Engine {
class CanvasGroup;
class UIImage;
} // namespace Engine

namespace Quarrow {

/// Fades that a screen's script awaits, on game time with the default ease. Each ends at once for a missing
/// target, and when its target goes away midway.
namespace ScreenFades {

Engine::Task<> FadeGroup(Engine::Ref<Engine::CanvasGroup> group, float alpha, float seconds);
Engine::Task<> FadeImage(Engine::Ref<Engine::UIImage> image, float alpha, float seconds);

} // namespace ScreenFades

} // namespace Quarrow
