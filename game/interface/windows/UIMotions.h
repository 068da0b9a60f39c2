#pragma once

#include "engine/core/TaskScheduler.h"
#include "framework/core/screens/motions/BaseUIMotion.h"

namespace Quarrow {

/// A transition that only waits: the window stands as it is for the delay, then its showing or closing completes.
class DelayUIMotion : public OrlimGame::BaseUIMotion {
public:
    explicit DelayUIMotion(float delayTime) : delayTime(delayTime) {}

    float delayTime;

protected:
    void OnPlayHandle(bool forward) override;
    void OnStopHandle() override;

private:
    Engine::Routine _pending;
};

/// Drops the window in from two screen heights above while fading it in, and lifts it back up there while fading
/// it out; the move runs alone on a window without a canvas group.
class FallUIYoyoMotion : public OrlimGame::BaseUIMotion {
public:
    FallUIYoyoMotion(float duration, float outDuration) : _duration(duration), _outDuration(outDuration) {}

protected:
    void OnPlayHandle(bool forward) override;
    void OnStopHandle() override;

private:
    float _duration;
    float _outDuration;
};

} // namespace Quarrow
