/*
 * Translates keys and curves to and from node lists, leaving the numbers to the float codec and
 * checking each curve once its keys are read.
 */
#include "engine/tween/CurveCodec.h"

namespace Engine {

void Codec<CurveKey>::Read(const Node& node, CurveKey& value, ReadContext& context) {
    if (!node.IsList() || node.Items().size() < 2 || node.Items().size() > 4) {
        context.Error(node, "expected a key as [time, value] or [time, value, inTangent, outTangent]");
        return;
    }
    float* parts[] = {&value.time, &value.value, &value.inTangent, &value.outTangent};
    // Only the items present are read: after [0.5, 1.2] the tangents keep the values they had.
    for (size_t i = 0; i < node.Items().size(); ++i) {
        Codec<float>::Read(node.Items()[i], *parts[i], context);
    }
}

Node Codec<CurveKey>::Write(const CurveKey& value) {
    Node list = Node::List();
    // All four parts are written, so a default key read from [1, 1] is written as [1, 1, 0, 0].
    for (float part : {value.time, value.value, value.inTangent, value.outTangent}) {
        list.Add(Codec<float>::Write(part));
    }
    return list;
}

void Codec<AnimationCurve>::Read(const Node& node, AnimationCurve& value, ReadContext& context) {
    Codec<std::vector<CurveKey>>::Read(node, value.keys, context);
    // Check needs the keys already read. A null node gets no error here, even when it leaves the
    // curve empty.
    if (std::string fault = value.Check(); !fault.empty() && !node.IsNull()) {
        context.Error(node, "the curve can't be used: " + fault);
    }
}

Node Codec<AnimationCurve>::Write(const AnimationCurve& value) {
    return Codec<std::vector<CurveKey>>::Write(value.keys);
}

} // namespace Engine
