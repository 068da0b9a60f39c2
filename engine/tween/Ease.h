#pragma once

namespace Engine {

/// The shape of a tween's progress over time: linear, or in, out and in-out of each family.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// What every tween uses until told otherwise.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// Progress at `t` in [0, 1]: 0 at 0 and 1 at 1 for every ease; back and elastic overshoot in between.
float ApplyEase(Ease ease, float t);

} // namespace Engine
