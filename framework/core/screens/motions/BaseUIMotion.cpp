/*
 * Guards a motion with one running flag: Play raises it before the subclass hook, and Stop or
 * Finish lowers it and drops the component.
 */
#include "framework/core/screens/motions/BaseUIMotion.h"

#include "engine/core/Application.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/EventName.h"
#include "framework/core/logic/OrlimComponent.h"

namespace OrlimGame {

void BaseUIMotion::Play(bool forward) {
    if (_running) {
        return;
    }
    // Raised before the hook, because a subclass may call Finish inside it; raising it afterwards
    // would leave the motion marked as running.
    _running = true;
    OnPlayHandle(forward);
}

void BaseUIMotion::Stop() {
    if (!_running) {
        return;
    }
    _running = false;
    OnStopHandle();
    _component.reset();
}

void BaseUIMotion::Finish() {
    // Listeners of "COMPLETE" may drop the last owner of this motion.
    auto pin = shared_from_this();
    _running = false;
    _component.reset();
    Complete();
}

void BaseUIMotion::Complete() {
    DispatchEvent(EventName::COMPLETE);
}

Engine::TweenManager& BaseUIMotion::Tweens() {
    return Engine::Service<Engine::TweenManager>();
}

} // namespace OrlimGame
