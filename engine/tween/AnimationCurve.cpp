/*
 * Evaluates a keyed curve by cubic Hermite interpolation and checks that its keys allow it.
 * Evaluate itself handles only the lack of keys, so unordered keys must be caught by Check
 * beforehand.
 */
#include "engine/tween/AnimationCurve.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The returns above leave a time strictly between the first and last keys, so a key exists on
    // both sides.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float at, const CurveKey& key) { return at < key.time; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    // This must come before the blend, where an infinite tangent times a zero weight would give
    // NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) {
        return a.value;
    }
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, hence the factor span. From (0, 0) to (2, 4) with an
    // outTangent of 1 and an inTangent of 0, time 1 gives 0.25 + 2 = 2.25.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

std::string AnimationCurve::Check() const {
    if (keys.empty()) {
        return "the curve has no keys";
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        const CurveKey& key = keys[i];
        if (!std::isfinite(key.time) || !std::isfinite(key.value) || std::isnan(key.inTangent) ||
            std::isnan(key.outTangent)) {
            return fmt::format("key {} of the curve is not a number", i);
        }
        if (i > 0 && key.time <= keys[i - 1].time) {
            return fmt::format("key {} of the curve is not later than the one before it", i);
        }
    }
    return {};
}

} // namespace Engine
