/*
 * Answers lookups by name and samples timelines for a loaded skeleton. Names resolve by linear
 * search to indices, with -1 for no match, while clips come back as shared pointers, or null.
 * Sampling finds the first key after the time and works from the pair of keys around it.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace Engine {
namespace {

template <typename T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

/// The first key after `time`; keys rise strictly, so the one before it is the segment's start.
size_t KeyAfter(const std::vector<Key>& keys, float time) {
    // A key exactly at `time` counts as passed, so its own value shows from that moment on.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    return static_cast<size_t>(after - keys.begin());
}

} // namespace

const Attachment* Skin::Find(int slot, int attachmentName) const {
    for (const Entry& entry : entries) {
        if (entry.slot == slot && entry.name == attachmentName) {
            return &entry.attachment;
        }
    }
    return nullptr;
}

glm::vec4 Timeline::Sample(float time) const {
    if (keys.empty()) {
        return glm::vec4(0);
    }
    // With linear keys of value 10 at 0 s and 30 at 2 s, time 0.5 gives next 1, progress 0.25 and
    // value 15.
    const size_t next = KeyAfter(keys, time);
    if (next == 0) {
        return keys.front().value;
    }
    if (next == keys.size()) {
        return keys.back().value;
    }
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    // The later key of the pair decides how the segment runs, both here and for the ease below.
    if (to.stepped) {
        return from.value;
    }
    // The divisor is above zero, because `to` lies strictly after `time` and `from` does not.
    const float progress = (time - from.time) / (to.time - from.time);
    return glm::mix(from.value, to.value, ApplyEase(to.ease, std::clamp(progress, 0.0f, 1.0f)));
}

int Timeline::SampleAttachment(float time) const {
    if (keys.empty()) {
        return -1;
    }
    const size_t next = KeyAfter(keys, time);
    // Attachments switch without blending. Before the first key the first one already applies, and
    // -1 may also be a key's own value, meaning that nothing is shown.
    return keys[next == 0 ? 0 : next - 1].attachment;
}

int SkeletonData::FindBone(std::string_view name) const {
    return IndexByName(bones, name);
}

int SkeletonData::FindSlot(std::string_view name) const {
    return IndexByName(slots, name);
}

int SkeletonData::FindSkin(std::string_view name) const {
    return IndexByName(skins, name);
}

int SkeletonData::FindEvent(std::string_view name) const {
    return IndexByName(events, name);
}

int SkeletonData::FindAttachmentName(std::string_view name) const {
    auto found = std::find(attachmentNames.begin(), attachmentNames.end(), name);
    return found == attachmentNames.end() ? -1 : static_cast<int>(found - attachmentNames.begin());
}

std::shared_ptr<const SkeletonClip> SkeletonData::FindClip(std::string_view name) const {
    for (const auto& clip : clips) {
        if (clip->name == name) {
            return clip;
        }
    }
    return nullptr;
}

std::vector<std::string> SkeletonData::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& clip : clips) {
        names.push_back(clip->name);
    }
    return names;
}

std::vector<std::string> SkeletonData::SkinNames() const {
    std::vector<std::string> names;
    for (const Skin& skin : skins) {
        names.push_back(skin.name);
    }
    return names;
}

} // namespace Engine
