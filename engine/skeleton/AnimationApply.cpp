#include "engine/skeleton/AnimationState.h"

#include <cmath>

namespace Engine {
namespace {

/// The turn from `from` to `to` the short way round, in degrees, so that a fade never spins a bone.
float ShortTurn(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) {
        turn -= 360;
    } else if (turn < -180) {
        turn += 360;
    }
    return turn;
}

/// As many layers as the deepest chain of fades needs, so that none is made while evaluating.
constexpr size_t layersNeeded = 8;

} // namespace

void AnimationState::Apply(SkeletonPose& pose) {
    if (!data || pose.Data() != data) {
        return;
    }
    pose.SetToSetupPose();
    if (layers.size() < layersNeeded) {
        layers.resize(layersNeeded);
    }
    for (Track& track : tracks) {
        const auto& entry = track.current;
        if (!entry || entry->delay > 0) {
            continue;
        }
        layers[0].bones = pose.Bones();
        layers[0].slots = pose.Slots();
        Evaluate(*entry, 1);
        pose.Bones() = layers[1].bones;
        pose.Slots() = layers[1].slots;
    }
    pose.UpdateWorld();
}

void AnimationState::Evaluate(const TrackEntry& entry, size_t depth) {
    // What the entry keys lies over what lies beneath the track; what it doesn't key stays as it was.
    Layer& out = layers[depth];
    out.bones = layers[0].bones;
    out.slots = layers[0].slots;
    Sample(entry, out);
    if (!entry.mixingFrom || depth + 1 >= layers.size()) {
        return;
    }
    // The entry it fades from is evaluated over the same ground, so a property that only one of the two keys fades
    // between that one and the ground.
    Evaluate(*entry.mixingFrom, depth + 1);
    const Layer& from = layers[depth + 1];
    const float weight = entry.MixWeight();
    for (size_t i = 0; i < out.bones.size(); ++i) {
        BonePose& bone = out.bones[i];
        const BonePose& old = from.bones[i];
        bone.position = glm::mix(old.position, bone.position, weight);
        bone.rotation = old.rotation + ShortTurn(old.rotation, bone.rotation) * weight;
        bone.scale = glm::mix(old.scale, bone.scale, weight);
    }
    for (size_t i = 0; i < out.slots.size(); ++i) {
        SlotPose& slot = out.slots[i];
        const SlotPose& old = from.slots[i];
        slot.color = {
            old.color.r + (slot.color.r - old.color.r) * weight, old.color.g + (slot.color.g - old.color.g) * weight,
            old.color.b + (slot.color.b - old.color.b) * weight, old.color.a + (slot.color.a - old.color.a) * weight};
        // An attachment can't be half shown: it changes halfway through the fade.
        if (weight < 0.5f) {
            slot.attachment = old.attachment;
        }
    }
}

void AnimationState::Sample(const TrackEntry& entry, Layer& layer) const {
    if (!entry.clip) {
        return;
    }
    const float time = entry.ClipTime();
    for (const Timeline& timeline : entry.clip->timelines) {
        const size_t target = static_cast<size_t>(timeline.target);
        switch (timeline.kind) {
        case TimelineKind::Rotate:
            layer.bones[target].rotation = data->bones[target].rotation + timeline.Sample(time).x;
            break;
        case TimelineKind::Translate:
            layer.bones[target].position = data->bones[target].position + glm::vec2(timeline.Sample(time));
            break;
        case TimelineKind::Scale:
            layer.bones[target].scale = data->bones[target].scale * glm::vec2(timeline.Sample(time));
            break;
        case TimelineKind::Color: {
            const glm::vec4 c = timeline.Sample(time);
            layer.slots[target].color = {c.r, c.g, c.b, c.a};
            break;
        }
        case TimelineKind::Attachment: layer.slots[target].attachment = timeline.SampleAttachment(time); break;
        }
    }
}

} // namespace Engine
