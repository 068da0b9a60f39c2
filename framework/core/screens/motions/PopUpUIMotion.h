#pragma once

#include "framework/core/screens/motions/BaseUIMotion.h"

namespace OrlimGame {

/// Grows the screen from nothing with an elastic overshoot on show and shrinks it away on close.
class PopUpUIMotion : public BaseUIMotion {
public:
    explicit PopUpUIMotion(float duration) : _duration(duration) {}

protected:
    void OnPlayHandle(bool forward) override;
    void OnStopHandle() override;

private:
    float _duration;
};

} // namespace OrlimGame
