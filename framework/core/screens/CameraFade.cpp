/*
 * Fades a full-screen layer by tweening its canvas group's opacity, 1 for dark and 0 for clear.
 * LightToDark and DarkToLight record the end state and completion, switch the layer on and start
 * PlayEffect; EffectComplete then ends both.
 */
#include "framework/core/screens/CameraFade.h"

#include "engine/core/Application.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/EventCenter.h"
#include "framework/core/EventName.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"

namespace OrlimGame {

void CameraFade::OnInitialize() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    SetActive(false);
}

void CameraFade::LightToDark(float time, Action complete) {
    _isShow = true;
    ShowTarget(true);
    // Stored before PlayEffect, which may complete before it returns.
    _completeHandle = std::move(complete);
    PlayEffect(time, false);
}

void CameraFade::DarkToLight(float time, Action complete) {
    _isShow = false;
    ShowTarget(true);
    _completeHandle = std::move(complete);
    PlayEffect(time, true);
}

void CameraFade::PlayEffect(float time, bool forward) {
    Visitor::EventCenter().PostEvent(EventName::ChangeFade, time, forward);
    _isBusy = true;
    if (!_canvasGroup) {
        EffectComplete();
        return;
    }
    auto& tweens = Engine::Service<Engine::TweenManager>();
    // Ends an earlier fade's tween, so that two don't drive the same opacity.
    tweens.Kill(*_canvasGroup);
    const float target = forward ? 0.0f : 1.0f;
    // Nothing to animate: a DarkToLight at opacity 0 completes at once, whatever `time` is.
    if (_canvasGroup->Alpha() == target) {
        EffectComplete();
        return;
    }
    tweens.To(*_canvasGroup, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, target, time)
        .OnComplete(Action::Bind(this, &CameraFade::EffectComplete));
}

void CameraFade::StopEffect() {
    if (!_isBusy) {
        return;
    }
    _isBusy = false;
    if (_canvasGroup) {
        Engine::Service<Engine::TweenManager>().Kill(*_canvasGroup);
    }
}

void CameraFade::EffectComplete() {
    // Keeps this object alive should the completion drop the last other reference to it.
    auto pin = shared_from_this();
    _isBusy = false;
    // Only a fade to clear switches the layer off; a dark one must go on covering the screen.
    if (!_isShow) {
        ShowTarget(false);
    }
    // Copied: the action may start the next fade, which replaces it.
    Action complete = _completeHandle;
    if (complete) {
        complete();
    }
}

// The current fade is held in a slot of the run state, which the setter below overwrites.
const std::shared_ptr<CameraFade>& Visitor::CameraFade() {
    return RunState::Of().Slot<OrlimGame::CameraFade>();
}

void Visitor::SetCameraFade(std::shared_ptr<OrlimGame::CameraFade> value) {
    RunState::Of().Slot<OrlimGame::CameraFade>() = std::move(value);
}

} // namespace OrlimGame
