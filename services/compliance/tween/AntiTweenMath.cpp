/*
 * Computes eased values, blends of two values and a few special curves, with no stored state. A
 * tween reaches the eases through Ease, which hands the method to Apply; its switch holds the
 * short formulas and passes bounce, elastic, linear and spring to their own functions.
 * GetEasingFunction wraps the same Apply in a callable, after checking the method. Of the eases
 * only linear and spring clamp the progress, so callers of the others must keep it in range.
 */
#include "services/compliance/tween/AntiTweenMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace OrlimGame::AntiAddiction {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float backOvershoot = 1.70158f;
constexpr float elasticPeriod = 0.3f;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Penner's equations, each from start to end at progress `v`; `c` is the change.

float OutBounce(float start, float end, float v) {
    const float c = end - start;
    // Four arcs of equal steepness; 7.5625 is 2.75 squared, so the first meets the end at 1/2.75.
    // Each later arc is centred on its lowest point, at 0.75, 0.9375 and 0.984375 of the change,
    // and meets the end at both edges. At 0.5 the second arc gives 7.5625 × 0.04545² + 0.75, about
    // 0.766.
    if (v < 1 / 2.75f) {
        return c * (7.5625f * v * v) + start;
    }
    if (v < 2 / 2.75f) {
        v -= 1.5f / 2.75f;
        return c * (7.5625f * v * v + 0.75f) + start;
    }
    if (v < 2.5f / 2.75f) {
        v -= 2.25f / 2.75f;
        return c * (7.5625f * v * v + 0.9375f) + start;
    }
    v -= 2.625f / 2.75f;
    return c * (7.5625f * v * v + 0.984375f) + start;
}

// OutBounce played backwards and turned over: at 0.5 it gives 1 − 0.766, about 0.234 of the
// change.
float InBounce(float start, float end, float v) {
    const float c = end - start;
    return c - OutBounce(0, c, 1 - v) + start;
}

float InOutBounce(float start, float end, float v) {
    const float c = end - start;
    // Each half runs a full bounce at double speed and half height, so both meet at the midpoint.
    if (v < 0.5f) {
        return InBounce(0, c, v * 2) * 0.5f + start;
    }
    return OutBounce(0, c, v * 2 - 1) * 0.5f + c * 0.5f + start;
}

/// The elastic swing with the amplitude equal to the change, so that its phase is a quarter period.
float Swing(float c, float v) {
    // At v = 0 the sine is −1 and the result −c, which is what makes the elastic eases join at the
    // start, the end and the middle.
    return c * std::sin((v - elasticPeriod / 4) * (2 * pi) / elasticPeriod);
}

float InElastic(float start, float end, float v) {
    // The decay is still 2^-10 here, which would leave the value about 0.0005 of the change off
    // the start.
    if (v == 0) {
        return start;
    }
    if (v == 1) {
        return end;
    }
    v -= 1;
    return -(std::exp2(10 * v) * Swing(end - start, v)) + start;
}

float OutElastic(float start, float end, float v) {
    if (v == 0) {
        return start;
    }
    // As in InElastic, the remaining 2^-10 of swing would miss the end slightly.
    if (v == 1) {
        return end;
    }
    return std::exp2(-10 * v) * Swing(end - start, v) + end;
}

float InOutElastic(float start, float end, float v) {
    if (v == 0) {
        return start;
    }
    if (v == 1) {
        return end;
    }
    // Progress becomes −1 to 1: the swing grows up to 0 and decays after it. At 0 both halves give
    // the midpoint.
    v = v * 2 - 1;
    if (v < 0) {
        return -0.5f * (std::exp2(10 * v) * Swing(end - start, v)) + start;
    }
    return std::exp2(-10 * v) * Swing(end - start, v) * 0.5f + end;
}

// Adds a share of the change to the start, so a start above the end works too. From 0 to 10 at
// 0.5, easeInQuad gives 2.5 and easeOutQuad 7.5.
float Apply(AntiEaseMethod method, float start, float end, float v) {
    const float c = end - start;
    using M = AntiEaseMethod;
    switch (method) {
    case M::easeInQuad: return c * v * v + start;
    case M::easeOutQuad: return -c * v * (v - 2) + start;
    case M::easeInOutQuad:
        // The in-out eases double the progress: below 1 they run the ease-in at half height, from
        // 1 on a shifted ease-out that continues from the midpoint.
        v *= 2;
        if (v < 1) {
            return c / 2 * v * v + start;
        }
        v -= 1;
        return -c / 2 * (v * (v - 2) - 1) + start;
    case M::easeInCubic: return c * v * v * v + start;
    case M::easeOutCubic: v -= 1; return c * (v * v * v + 1) + start;
    case M::easeInOutCubic:
        v *= 2;
        if (v < 1) {
            return c / 2 * v * v * v + start;
        }
        v -= 2;
        return c / 2 * (v * v * v + 2) + start;
    case M::easeInQuart: return c * v * v * v * v + start;
    case M::easeOutQuart: v -= 1; return -c * (v * v * v * v - 1) + start;
    case M::easeInOutQuart:
        v *= 2;
        if (v < 1) {
            return c / 2 * v * v * v * v + start;
        }
        v -= 2;
        return -c / 2 * (v * v * v * v - 2) + start;
    case M::easeInQuint: return c * v * v * v * v * v + start;
    case M::easeOutQuint: v -= 1; return c * (v * v * v * v * v + 1) + start;
    case M::easeInOutQuint:
        v *= 2;
        if (v < 1) {
            return c / 2 * v * v * v * v * v + start;
        }
        v -= 2;
        return c / 2 * (v * v * v * v * v + 2) + start;
    case M::easeInSine: return -c * std::cos(v * (pi / 2)) + c + start;
    case M::easeOutSine: return c * std::sin(v * (pi / 2)) + start;
    case M::easeInOutSine: return -c / 2 * (std::cos(pi * v) - 1) + start;
    case M::easeInExpo: return c * std::exp2(10 * (v - 1)) + start;
    case M::easeOutExpo: return c * (-std::exp2(-10 * v) + 1) + start;
    case M::easeInOutExpo:
        v *= 2;
        if (v < 1) {
            return c / 2 * std::exp2(10 * (v - 1)) + start;
        }
        v -= 1;
        return c / 2 * (-std::exp2(-10 * v) + 2) + start;
    // The circular eases need progress within 0 to 1, as outside it the root can be of a negative
    // number and give NaN.
    case M::easeInCirc: return -c * (std::sqrt(1 - v * v) - 1) + start;
    case M::easeOutCirc: v -= 1; return c * std::sqrt(1 - v * v) + start;
    case M::easeInOutCirc:
        v *= 2;
        if (v < 1) {
            return -c / 2 * (std::sqrt(1 - v * v) - 1) + start;
        }
        v -= 2;
        return c / 2 * (std::sqrt(1 - v * v) + 1) + start;
    case M::linear: return AntiTweenMath::linear(start, end, v);
    case M::spring: return AntiTweenMath::spring(start, end, v);
    case M::easeInBounce: return InBounce(start, end, v);
    case M::easeOutBounce: return OutBounce(start, end, v);
    case M::easeInOutBounce: return InOutBounce(start, end, v);
    // The bracket is negative until about 0.63, so the value first backs away from the start: from
    // 0 to 100 at 0.5 it is about −8.8.
    case M::easeInBack: {
        const float s = backOvershoot;
        return c * v * v * ((s + 1) * v - s) + start;
    }
    case M::easeOutBack: {
        const float s = backOvershoot;
        v -= 1;
        return c * (v * v * ((s + 1) * v + s) + 1) + start;
    }
    case M::easeInOutBack: {
        // Each half is scaled by 0.5, so the larger factor keeps the overshoot at about a tenth of
        // the whole change, as in the other two back eases.
        const float s = backOvershoot * 1.525f;
        v *= 2;
        if (v < 1) {
            return c / 2 * (v * v * ((s + 1) * v - s)) + start;
        }
        v -= 2;
        return c / 2 * (v * v * ((s + 1) * v + s) + 2) + start;
    }
    case M::easeInElastic: return InElastic(start, end, v);
    case M::easeOutElastic: return OutElastic(start, end, v);
    case M::easeInOutElastic: return InOutElastic(start, end, v);
    }
    // Reached only by a value with no case above, which Ease lets through.
    return AntiTweenMath::linear(start, end, v);
}

// Relies on these two being the first and last enumerators with no gaps between; a method added
// after the last needs the upper bound moved.
bool Known(AntiEaseMethod method) {
    const int value = static_cast<int>(method);
    return value >= static_cast<int>(AntiEaseMethod::easeInQuad) &&
           value <= static_cast<int>(AntiEaseMethod::easeInOutElastic);
}

} // namespace

std::optional<EasingFunction> AntiTweenMath::GetEasingFunction(AntiEaseMethod easeType) {
    if (!Known(easeType)) {
        return std::nullopt;
    }
    // The method is captured by value, so the callable depends on nothing of the caller's.
    return EasingFunction(
        [easeType](float start, float end, float value) { return Apply(easeType, start, end, value); });
}

float AntiTweenMath::Ease(AntiEaseMethod easeType, float start, float end, float value) {
    return Apply(easeType, start, end, value);
}

float AntiTweenMath::linear(float start, float end, float value) {
    return start + (end - start) * Clamp01(value);
}

float AntiTweenMath::spring(float start, float end, float value) {
    // Clamped first because a progress above 1 would give pow a negative base and so NaN. The
    // curve passes the end on its way: from 0 to 100 at 0.5 it is about 105.
    value = Clamp01(value);
    const float v = (std::sin(value * pi * (0.2f + 2.5f * value * value * value)) * std::pow(1 - value, 2.2f) + value) *
                    (1 + 1.2f * (1 - value));
    return start + (end - start) * v;
}

float AntiTweenMath::clerp(float start, float end, float value) {
    // Crosses the 0/360 seam when the direct way is over 180 degrees. From 350 to 10 the change is
    // 360 − 350 + 10 = 20, so 0.5 gives 360 and 1 gives 370: the result is not wrapped back.
    if (end - start < -180) {
        return start + (360 - start + end) * value;
    }
    if (end - start > 180) {
        return start - (360 - end + start) * value;
    }
    return start + (end - start) * value;
}

float AntiTweenMath::punch(float amplitude, float value) {
    // Makes a punch begin and end at exactly 0; at 1 the decayed sine would still leave a trace.
    if (value == 0 || value == 1) {
        return 0;
    }
    return amplitude * std::exp2(-10 * value) * std::sin(value * (2 * pi) / elasticPeriod);
}

float AntiTweenMath::GetValueFromFactor(float from, float to, float factor) {
    // The weighted form gives exactly `from` at 0 and `to` at 1 for finite values; factors outside
    // that range extrapolate.
    return to * factor + from * (1 - factor);
}

double AntiTweenMath::GetValueFromFactor(double from, double to, float factor) {
    // The factor is widened before the subtraction, so that 1 − factor is not rounded to float.
    return to * factor + from * (1 - static_cast<double>(factor));
}

int AntiTweenMath::GetValueFromFactor(int from, int to, float factor) {
    // From 0 to 10 at 0.39 gives 3, and to −10 gives −3. Integers beyond 2^24 may be rounded on
    // the way through float.
    return static_cast<int>(static_cast<float>(to) * factor + static_cast<float>(from) * (1 - factor));
}

glm::vec2 AntiTweenMath::GetValueFromFactor(glm::vec2 from, glm::vec2 to, float factor) {
    return to * factor + from * (1 - factor);
}

glm::vec3 AntiTweenMath::GetValueFromFactor(glm::vec3 from, glm::vec3 to, float factor) {
    return to * factor + from * (1 - factor);
}

glm::vec4 AntiTweenMath::GetValueFromFactor(glm::vec4 from, glm::vec4 to, float factor) {
    return to * factor + from * (1 - factor);
}

Engine::Color AntiTweenMath::GetValueFromFactor(Engine::Color from, Engine::Color to, float factor) {
    // Alpha is blended like the colour channels, and nothing is clamped, so an overshooting factor
    // can carry a channel past both colours.
    return {GetValueFromFactor(from.r, to.r, factor), GetValueFromFactor(from.g, to.g, factor),
            GetValueFromFactor(from.b, to.b, factor), GetValueFromFactor(from.a, to.a, factor)};
}

Engine::Color AntiTweenMath::GetValueFromFactor(Engine::Color from, Engine::Color to, float factor, bool alphaOnly) {
    if (!alphaOnly) {
        return GetValueFromFactor(from, to, factor);
    }
    return from.WithAlpha(GetValueFromFactor(from.a, to.a, factor));
}

float AntiTweenMath::EaseAnimationCurve::Evaluate(float /*start*/, float /*end*/, float value) const {
    // A curve without keys acts as a straight line by returning the progress itself.
    return curve.keys.empty() ? value : curve.Evaluate(value);
}

} // namespace OrlimGame::AntiAddiction
