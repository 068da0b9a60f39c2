/*
 * Turns the clips of a skeleton file into timelines of keys and lists of keyed events. Clips reads
 * each one through Clip, which hands its parts to BoneTimelines, SlotTimelines and ClipEvents;
 * both kinds of timeline go through Keys, and KeyValue reads the single value. Names become
 * indices by lookup in `data`, so the bones, slots, events and skins have to be there before Clips
 * runs. A faulty part is reported and left out while the rest is still read. Keys and events are
 * kept in rising time, which playback relies on.
 */
#include "engine/core/Codec.h"
#include "engine/skeleton/SkeletonFileReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Engine {
namespace {

// The names come from the description of the enum itself, so this reader has no list of its own to
// keep in step.
constexpr auto easeNames = DescribeEnum(Ease{});

// Sizes are compared first so that std::equal can't run past the end of `b`. The casts matter
// because std::tolower is undefined for negative values, which a plain char may hold.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

/// Reads an ease name, case ignored, into the key; false for anything else.
bool ReadEase(std::string_view name, Key& key) {
    // Stepped is a flag on the key and not one of the eases, so it is matched before the enum's
    // names.
    if (SameLetters(name, "stepped")) {
        key.stepped = true;
        return true;
    }
    for (const auto& [text, ease] : easeNames) {
        if (SameLetters(name, text)) {
            key.ease = ease;
            return true;
        }
    }
    return false;
}

// Tells a value from an ease at the end of a list: [30, 40] ends in a number, [30, outQuad] in a
// word.
bool IsNumber(const Node& node) {
    double unused = 0;
    return node.IsScalar() && Detail::ParseDouble(node.Scalar(), unused);
}

const char* KindName(TimelineKind kind) {
    switch (kind) {
    case TimelineKind::Rotate: return "rotate";
    case TimelineKind::Translate: return "translate";
    case TimelineKind::Scale: return "scale";
    case TimelineKind::Color: return "color";
    case TimelineKind::Attachment: return "attachment";
    }
    return "";
}

} // namespace

void SkeletonFileReader::Clips(const Node& map) {
    if (!map.IsMap()) {
        // Doubled braces are how a format string writes a literal brace.
        Fault(map, "expected a map of clips: {{name: {{bones, slots, events, duration}}}}");
        return;
    }
    for (const auto& [name, node] : map.Entries()) {
        if (auto clip = Clip(name, node)) {
            data->clips.push_back(std::move(clip));
        }
    }
}

// Null only when the clip has no name or its fields are refused. Faults deeper down cost just the
// bone, slot, key or event they are in.
std::shared_ptr<SkeletonClip> SkeletonFileReader::Clip(const std::string& name, const Node& node) {
    if (name.empty()) {
        Fault(node, "a clip needs a name");
        return nullptr;
    }
    auto clip = std::make_shared<SkeletonClip>();
    clip->name = name;
    // A name with nothing after it is a valid clip without keys.
    if (node.IsNull()) {
        return clip;
    }
    if (!Fields(node, "a clip", {"duration", "bones", "slots", "events"})) {
        return nullptr;
    }
    if (const Node* bones = node.Find("bones")) {
        BoneTimelines(*clip, *bones);
    }
    if (const Node* slots = node.Find("slots")) {
        SlotTimelines(*clip, *slots);
    }
    if (const Node* events = node.Find("events")) {
        ClipEvents(*clip, *events);
    }
    // A clip lasts until its last key or event, unless it says it lasts longer.
    float last = 0;
    for (const Timeline& timeline : clip->timelines) {
        // back() is valid because a timeline is added only when Keys kept at least one key, and it
        // is the latest because keys rise in time.
        last = std::max(last, timeline.keys.back().time);
    }
    for (const KeyedEvent& event : clip->events) {
        last = std::max(last, event.time);
    }
    clip->duration = last;
    if (const Node* duration = node.Find("duration")) {
        // With a last key at 1.5 s, a duration of 2 adds half a second after it, while a duration
        // of 1 is a fault and the clip keeps 1.5.
        if (auto given = duration->IsScalar() ? Time(duration->Scalar(), *duration) : std::nullopt) {
            if (*given < last) {
                Fault(*duration, "the clip \"{}\" lasts {} s, but has keys up to {} s", name, *given, last);
            } else {
                clip->duration = *given;
            }
        } else if (!duration->IsScalar()) {
            Fault(*duration, "expected a duration in seconds");
        }
    }
    return clip;
}

// Makes one timeline for each bone and property. Values are stored as written, relative to the
// setup pose: AnimationState::Sample adds rotation and translation to it and multiplies its scale.
void SkeletonFileReader::BoneTimelines(SkeletonClip& clip, const Node& map) {
    if (!map.IsMap()) {
        Fault(map, "expected a map of bones to their keys: {{bone: {{rotate, translate, scale}}}}");
        return;
    }
    for (const auto& [boneName, properties] : map.Entries()) {
        const int bone = data->FindBone(boneName);
        if (bone < 0) {
            Fault(properties, "the clip \"{}\" names no bone \"{}\"", clip.name, boneName);
            continue;
        }
        if (!Fields(properties, "a bone's keys", {"rotate", "translate", "scale"})) {
            continue;
        }
        for (const auto& [property, keys] : properties.Entries()) {
            // The choice of kind below takes whatever is neither rotate nor translate for a scale,
            // so other names must not get that far.
            if (property != "rotate" && property != "translate" && property != "scale") {
                continue;
            }
            Timeline timeline;
            timeline.target = bone;
            timeline.kind = property == "rotate"      ? TimelineKind::Rotate
                            : property == "translate" ? TimelineKind::Translate
                                                      : TimelineKind::Scale;
            if (Keys(timeline, keys, true)) {
                clip.timelines.push_back(std::move(timeline));
            }
        }
    }
}

// Works like BoneTimelines, but slot values are absolute: a sampled colour or attachment replaces
// the one in the setup pose.
void SkeletonFileReader::SlotTimelines(SkeletonClip& clip, const Node& map) {
    if (!map.IsMap()) {
        Fault(map, "expected a map of slots to their keys: {{slot: {{color, attachment}}}}");
        return;
    }
    for (const auto& [slotName, properties] : map.Entries()) {
        const int slot = data->FindSlot(slotName);
        if (slot < 0) {
            Fault(properties, "the clip \"{}\" names no slot \"{}\"", clip.name, slotName);
            continue;
        }
        if (!Fields(properties, "a slot's keys", {"color", "attachment"})) {
            continue;
        }
        for (const auto& [property, keys] : properties.Entries()) {
            // Needed as for bones: any name but color would be taken for an attachment below.
            if (property != "color" && property != "attachment") {
                continue;
            }
            Timeline timeline;
            timeline.target = slot;
            timeline.kind = property == "color" ? TimelineKind::Color : TimelineKind::Attachment;
            // Only colours accept an ease, as there is nothing between two attachments to pass
            // through.
            if (Keys(timeline, keys, timeline.kind == TimelineKind::Color)) {
                clip.timelines.push_back(std::move(timeline));
            }
        }
    }
}

// True when at least one key was kept. A bad key is skipped and the ones after it are still read.
bool SkeletonFileReader::Keys(Timeline& timeline, const Node& map, bool eases) {
    if (!map.IsMap() || map.Entries().empty()) {
        Fault(map, "expected {} keys as a map of times to values, like {{0: 0, 0.5: [30, outQuad]}}",
              KindName(timeline.kind));
        return false;
    }
    for (const auto& [timeText, value] : map.Entries()) {
        auto time = Time(timeText, value);
        if (!time) {
            continue;
        }
        // Compared with the last key kept, so after 0 and 0.5 a key at 0.3 is dropped and one at
        // 0.8 still fits. Equal times are refused too: 0.5 and 0.50 are different texts for the
        // same moment.
        if (!timeline.keys.empty() && *time <= timeline.keys.back().time) {
            Fault(value, "the key at {} s comes after one at {} s: keys go in rising time", *time,
                  timeline.keys.back().time);
            continue;
        }
        Key key;
        key.time = *time;
        // A list whose last item is a word ends with the ease into this key.
        const Node* shown = &value;
        // Declared out here because `shown` may point to it after the block below has ended.
        Node trimmed;
        // At least two items are needed, so that a word standing alone in a list isn't taken for
        // an ease without a value.
        if (eases && value.IsList() && value.Items().size() >= 2 && value.Items().back().IsScalar() &&
            !IsNumber(value.Items().back())) {
            if (!ReadEase(value.Items().back().Scalar(), key)) {
                Fault(value.Items().back(), "no ease \"{}\": linear, stepped, inSine, outQuad, inOutBack and the like",
                      value.Items().back().Scalar());
                continue;
            }
            // The node read is const, so the ease is cut from a copy. [10, 20, outQuad] leaves the
            // list [10, 20]; [30, outQuad] leaves one item, which is passed as the plain value 30,
            // not as a list.
            trimmed = value;
            trimmed.Items().pop_back();
            shown = trimmed.Items().size() == 1 ? &value.Items().front() : &trimmed;
        }
        if (KeyValue(timeline, key, *shown)) {
            timeline.keys.push_back(key);
        }
    }
    return !timeline.keys.empty();
}

// Packs the value into the key: rotation in x, a move or scale in x and y, a colour in all four,
// an attachment as an index. On false the caller drops the key, so the fallback values below are
// not used.
bool SkeletonFileReader::KeyValue(Timeline& timeline, Key& key, const Node& node) {
    switch (timeline.kind) {
    case TimelineKind::Rotate: {
        auto degrees = Number(node);
        key.value.x = degrees.value_or(0);
        return degrees.has_value();
    }
    case TimelineKind::Translate: {
        auto move = Pair(node);
        key.value = glm::vec4(move.value_or(glm::vec2(0)), 0, 0);
        return move.has_value();
    }
    case TimelineKind::Scale: {
        auto scale = Scale(node);
        key.value = glm::vec4(scale.value_or(glm::vec2(1)), 0, 0);
        return scale.has_value();
    }
    case TimelineKind::Color: {
        auto colour = Colour(node);
        Color c = colour.value_or(Color{});
        key.value = glm::vec4(c.r, c.g, c.b, c.a);
        return colour.has_value();
    }
    case TimelineKind::Attachment: {
        // Set whatever the file says, since attachment indices can't be blended.
        key.stepped = true;
        if (node.IsNull()) {
            key.attachment = -1;
            return true;
        }
        auto name = Text(node);
        if (!name) {
            return false;
        }
        key.attachment = name->empty() ? -1 : data->FindAttachmentName(*name);
        // The index is below 0 both for an empty name, which hides the slot, and for a name not
        // found, so the text decides. A name that is found must also belong to this very slot in
        // at least one skin.
        const bool known = key.attachment < 0
                               ? name->empty()
                               : std::any_of(
                                     data->skins.begin(), data->skins.end(),
                                     [&](const Skin& s) { return s.Find(timeline.target, key.attachment) != nullptr; });
        if (!known) {
            Fault(node, "no skin has an attachment \"{}\" for the slot \"{}\"", *name,
                  data->slots[static_cast<size_t>(timeline.target)].name);
        }
        return known;
    }
    }
    return false;
}

// Unlike keys, events may share a time; they then keep the order of the list.
void SkeletonFileReader::ClipEvents(SkeletonClip& clip, const Node& list) {
    if (!list.IsList()) {
        Fault(list, "expected a list of events, each {{time, name, int, float, text}}");
        return;
    }
    for (const Node& item : list.Items()) {
        if (!Fields(item, "a keyed event", {"time", "name", "int", "float", "text"})) {
            continue;
        }
        const Node* timeNode = item.Find("time");
        const Node* nameNode = item.Find("name");
        auto time = timeNode && timeNode->IsScalar() ? Time(timeNode->Scalar(), *timeNode) : std::nullopt;
        if (!time) {
            // Only a time that is missing or not a scalar is reported here; any other text has
            // gone through Time.
            if (!timeNode || !timeNode->IsScalar()) {
                Fault(item, "a keyed event needs a time");
            }
            continue;
        }
        // A missing name, one that isn't a scalar and an unknown one all end as -1 and share one
        // message, placed at the name if there is one.
        const int event = nameNode && nameNode->IsScalar() ? data->FindEvent(nameNode->Scalar()) : -1;
        if (event < 0) {
            Fault(nameNode ? *nameNode : item, "no event \"{}\" among the skeleton's events",
                  nameNode && nameNode->IsScalar() ? nameNode->Scalar() : "");
            continue;
        }
        // CollectSpan walks the events in stored order, so a list out of order would be delivered
        // out of order.
        if (!clip.events.empty() && *time < clip.events.back().time) {
            Fault(*timeNode, "the event at {} s comes after one at {} s: events go in rising time", *time,
                  clip.events.back().time);
            continue;
        }
        const EventData& definition = data->events[static_cast<size_t>(event)];
        // Starts from the values of the event's definition. A field given here replaces its own
        // value, and one that can't be read leaves the default. Audio, volume and balance aren't
        // copied: Deliver takes them from the definition.
        KeyedEvent keyed{*time, event, definition.intValue, definition.floatValue, definition.text};
        if (const Node* value = item.Find("int")) {
            keyed.intValue = Whole(*value).value_or(keyed.intValue);
        }
        if (const Node* value = item.Find("float")) {
            keyed.floatValue = Number(*value).value_or(keyed.floatValue);
        }
        if (const Node* value = item.Find("text")) {
            keyed.text = Text(*value).value_or(keyed.text);
        }
        clip.events.push_back(std::move(keyed));
    }
}

} // namespace Engine
