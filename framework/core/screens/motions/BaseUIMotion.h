#pragma once

#include "framework/core/EventDispatcher.h"

#include <memory>

namespace Engine {
class TweenManager;
} // namespace Engine

namespace OrlimGame {

class OrlimComponent;

/// The transition a view plays on a screen, forward when it shows and backward when it closes: a subclass starts its
/// animation in OnPlayHandle and calls Finish when it ends, which posts "COMPLETE".
class BaseUIMotion : public EventDispatcher {
public:
    void SetAsset(std::shared_ptr<OrlimComponent> component) { _component = std::move(component); }
    /// Ignored while a play is running.
    void Play(bool forward);
    /// Ends a running play without "COMPLETE".
    void Stop();
    /// Ends the play and posts "COMPLETE"; an animation still running is not stopped by it.
    void Finish();
    void Complete();
    void Clear() { _component.reset(); }
    void Destroy() { _component.reset(); }
    const std::shared_ptr<OrlimComponent>& Content() const { return _component; }
    bool IsRunning() const { return _running; }

protected:
    virtual void OnPlayHandle(bool /*forward*/) {}
    virtual void OnStopHandle() {}

    /// The running application's tweens.
    static Engine::TweenManager& Tweens();

private:
    std::shared_ptr<OrlimComponent> _component;
    bool _running = false;
};

} // namespace OrlimGame
