#pragma once

#include "engine/core/Codec.h"
#include "engine/tween/AnimationCurve.h"

namespace Engine {

/// A key is written `[time, value]`, or `[time, value, inTangent, outTangent]`.
template <>
struct Codec<CurveKey> {
    static void Read(const Node& node, CurveKey& value, ReadContext& context);
    static Node Write(const CurveKey& value);
    static void Copy(const CurveKey& from, CurveKey& to, const CopyContext&) { to = from; }
};

/// A curve is written as its list of keys: `[[0, 0], [0.5, 1.2, 0, 0], [1, 1]]`. A curve that can't be evaluated is
/// a fault of the file.
template <>
struct Codec<AnimationCurve> {
    static void Read(const Node& node, AnimationCurve& value, ReadContext& context);
    static Node Write(const AnimationCurve& value);
    static void Copy(const AnimationCurve& from, AnimationCurve& to, const CopyContext&) { to = from; }
};

} // namespace Engine
