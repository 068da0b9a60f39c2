#pragma once

#include "framework/core/screens/motions/BaseUIMotion.h"

namespace OrlimGame {

/// Drops the screen in from two screen heights above on show and out to two screen heights below on close, fading
/// its root canvas group along when it has one.
class FallUIMotion : public BaseUIMotion {
public:
    explicit FallUIMotion(float duration) : _duration(duration) {}

    /// The screen's height in design pixels, as the renderer draws it.
    static float ScreenHeight();

protected:
    void OnPlayHandle(bool forward) override;
    void OnStopHandle() override;

private:
    float _duration;
};

} // namespace OrlimGame
