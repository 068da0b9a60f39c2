#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/tween/Ease.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

/// A bone as authored: its parent (or -1) and its rest place in the parent's space, in world units and degrees.
struct BoneData {
    std::string name;
    int parent = -1;
    glm::vec2 position{0};
    float rotation = 0;
    glm::vec2 scale{1};
};

/// A place in the draw order, carried by a bone, showing one attachment (or none) in a colour.
struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    /// The attachment shown at rest: an id among SkeletonData::AttachmentNames(), or -1 for none.
    int attachment = -1;
};

/// A region of a pack picture drawn for a slot, centred at `position` in its bone's space.
struct Attachment {
    std::string picture;
    std::shared_ptr<Texture> texture;
    /// x, y, width and height in design pixels from the picture's top left; a zero size takes the whole picture.
    glm::vec4 region{0};
    glm::vec2 position{0};
    float rotation = 0;
    glm::vec2 scale{1};
    /// Filled once the picture is loaded: the size in world units and the texture coordinates of two corners.
    glm::vec2 size{0};
    glm::vec2 uvMin{0};
    glm::vec2 uvMax{0};
    /// Where it was written, for faults found when the picture is loaded.
    std::string where;
};

/// A named set of attachments, found by slot and attachment name.
struct Skin {
    struct Entry {
        int slot = 0;
        int name = 0;
        Attachment attachment;
    };
    std::string name;
    std::vector<Entry> entries;

    const Attachment* Find(int slot, int name) const;
};

/// The definition of an event that clips key: its name, its default values and the sound it names.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string text;
    std::string audio;
    float volume = 1;
    float balance = 0;
};

/// An event at a time of a clip, with the values it carries.
struct KeyedEvent {
    float time = 0;
    int event = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string text;
};

/// One key of a timeline: the value reached at `time`, and how it is reached from the key before.
struct Key {
    float time = 0;
    glm::vec4 value{0};
    int attachment = -1;
    Ease ease = Ease::Linear;
    /// Holds the previous value until this key's time.
    bool stepped = false;
};

enum class TimelineKind { Rotate, Translate, Scale, Color, Attachment };

/// The keys of one property of one bone or slot, in rising time. Bone keys are relative to the rest pose:
/// rotations and moves add to it, scales multiply it. Slot keys replace the slot's values.
struct Timeline {
    TimelineKind kind = TimelineKind::Rotate;
    int target = 0;
    std::vector<Key> keys;

    /// The value at `time`, holding the first and the last key's value outside them.
    glm::vec4 Sample(float time) const;
    int SampleAttachment(float time) const;
};

/// A named animation: timelines of keys and timed events, in the order written.
struct SkeletonClip {
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<KeyedEvent> events;
};

/// A skeleton as loaded from its file: bones, slots in draw order, skins, clips and event definitions, each kept in
/// the order written. Shared by every skeleton that shows it, and never changed once loaded.
class SkeletonData final : public Asset {
public:
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    /// The skin named "default", if there is one, is always first: every other skin falls back on it.
    std::vector<Skin> skins;
    std::vector<std::shared_ptr<const SkeletonClip>> clips;
    std::vector<EventData> events;
    /// Every attachment name used, so that poses and keys refer to them by number.
    std::vector<std::string> attachmentNames;

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    int FindSkin(std::string_view name) const;
    int FindEvent(std::string_view name) const;
    int FindAttachmentName(std::string_view name) const;
    std::shared_ptr<const SkeletonClip> FindClip(std::string_view name) const;
    /// The index of the skin every other falls back on, or -1.
    int DefaultSkin() const { return !skins.empty() && skins.front().name == "default" ? 0 : -1; }

    std::vector<std::string> ClipNames() const;
    std::vector<std::string> SkinNames() const;
};

} // namespace Engine
