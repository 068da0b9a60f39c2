/*
 * Runs alpha tweens as tasks that a caller can await. FadeGroup and FadeImage start the tween and
 * hand it to Await, which turns its end callbacks into a condition for WaitUntil. Without a target
 * or a tween manager they return at once and leave the alpha as it is.
 */
#include "game/interface/screens/ScreenFades.h"

#include "engine/core/Application.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"

#include <memory>

namespace Quarrow {
namespace {

float ImageAlpha(Engine::UIImage& image) {
    return image.GetColor().a;
}

void SetImageAlpha(Engine::UIImage& image, float alpha) {
    // Reading the current colour at each step changes the alpha alone and keeps the red, green and
    // blue.
    Engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

/// Waits for the tween's end: it completes, is killed, or its target is gone and it ends unheard.
template <typename T>
Engine::Task<> Await(Engine::Tween tween, Engine::Ref<T> target) {
    // Shared by both callbacks and the wait condition, because a callback may outlive this
    // coroutine's frame.
    auto done = std::make_shared<bool>(false);
    tween.OnComplete([done] { *done = true; });
    tween.OnKill([done] { *done = true; });
    co_await Engine::WaitUntil([done, target] { return *done || !target; });
}

} // namespace

Engine::Task<> ScreenFades::FadeGroup(Engine::Ref<Engine::CanvasGroup> group, float alpha, float seconds) {
    Engine::TweenManager* tweens = Engine::TweenManager::OfRunningApplication();
    if (!group || !tweens) {
        co_return;
    }
    co_await Await(tweens->To(*group, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, alpha, seconds),
                   group);
}

Engine::Task<> ScreenFades::FadeImage(Engine::Ref<Engine::UIImage> image, float alpha, float seconds) {
    Engine::TweenManager* tweens = Engine::TweenManager::OfRunningApplication();
    if (!image || !tweens) {
        co_return;
    }
    co_await Await(tweens->To(*image, &ImageAlpha, &SetImageAlpha, alpha, seconds), image);
}

} // namespace Quarrow
