/*
 * Maps a tween's linear progress to eased progress, with one formula per Ease value. ApplyEase
 * settles both ends before choosing a formula, so the formulas work on the stretch between 0 and
 * 1. In-out cases that split do so at t = 0.5, where both halves give 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// How far back eases overshoot: about ten percent.
constexpr float BackOvershoot = 1.70158f;
constexpr float BackOvershootInOut = BackOvershoot * 1.525f;

float Power(float t, int exponent) {
    float result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= t;
    }
    return result;
}

// Four parabolas of equal curvature, each meeting the next at height 1. The later ones are shifted
// to the middle of their stretch and raised to their lowest point: t = 0.5 falls in the second,
// becomes about -0.045 and gives 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float scale = 7.5625f;
    constexpr float width = 2.75f;
    if (t < 1 / width) {
        return scale * t * t;
    }
    if (t < 2 / width) {
        t -= 1.5f / width;
        return scale * t * t + 0.75f;
    }
    if (t < 2.5f / width) {
        t -= 2.25f / width;
        return scale * t * t + 0.9375f;
    }
    t -= 2.625f / width;
    return scale * t * t + 0.984375f;
}

// The polynomial families differ only in their exponent.
float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1 - Power(1 - t, n);
}
float InOutPower(float t, int n) {
    // The factor 2^(n-1) brings the first half to 0.5 at the middle. For n = 2, t = 0.25 gives 2 *
    // 0.0625 = 0.125, and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

} // namespace

float ApplyEase(Ease ease, float t) {
    // The ends are returned exactly because some formulas miss them: InExpo at 0 would give 2^-10,
    // about 0.001, and a tween would start slightly off.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return std::sin(t * Pi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - Power(-2 * t + 2, 2)) + 1) / 2;
    // The result dips below 0 before rising: t = 0.5 gives about 0.338 - 0.425 = -0.088. Callers
    // must accept values outside 0 to 1 from the back and elastic eases.
    case Ease::InBack: return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack: {
        const float u = t - 1;
        return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        constexpr float c = BackOvershootInOut;
        return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                        : (Power(2 * t - 2, 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
    }
    // The power of two sets how far the sine swings, growing towards the end. At t = 1 the sine's
    // angle is -0.75 * 2 * Pi / 3 = -Pi / 2, so the curve arrives at 1.
    case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * Pi / 3));
    case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (2 * Pi / 3)) + 1;
    case Ease::InOutElastic: {
        constexpr float period = 2 * Pi / 4.5f;
        return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * period)) / 2
                        : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * period) / 2 + 1;
    }
    // Turning the out curve half a circle, as 1 - f(1 - t), gives the in curve.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // A value that matches no case eases linearly.
    return t;
}

} // namespace Engine
