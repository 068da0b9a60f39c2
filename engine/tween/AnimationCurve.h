#pragma once

#include <string>
#include <vector>

namespace Engine {

/// One key of a curve: its value at a time, and the slopes on either side of it.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A value over time made of keys joined by Hermite segments, filled by the data loader. As an ease it runs over
/// times 0 to 1, value 0 meaning the tween's start and 1 its end.
struct AnimationCurve {
    std::vector<CurveKey> keys;

    /// Held at the first key's value before it and the last one's after it. An infinite tangent on either end of a
    /// segment holds its first value until the next key. Needs keys that pass Check().
    float Evaluate(float time) const;
    /// Why the curve cannot be evaluated, or empty when it can: keys must be there, in strictly increasing time,
    /// and finite (tangents may be infinite).
    std::string Check() const;
};

} // namespace Engine
