#pragma once

#include "framework/core/screens/motions/BaseUIMotion.h"

namespace OrlimGame {

/// Fades the screen's root canvas group in on show and out on close, over half a second.
class FadeUIMotion : public BaseUIMotion {
public:
    static constexpr float duration = 0.5f;

protected:
    void OnPlayHandle(bool forward) override;
    void OnStopHandle() override;
};

} // namespace OrlimGame
