/*
 * Turns the node tree of a skeleton file into SkeletonData, collecting faults as it goes instead
 * of stopping at the first. Read takes bones, slots, skins, events and clips in that order, and
 * each step resolves names against what earlier steps stored, so that the data holds indices. The
 * small value readers record a fault and return an empty optional; their callers then either keep
 * a default or drop the item.
 */
#include "engine/skeleton/SkeletonReader.h"

#include "engine/core/Codec.h"
#include "engine/skeleton/SkeletonFileReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

std::shared_ptr<SkeletonData> ReadSkeleton(const Node& root, std::vector<std::string>& faults) {
    return SkeletonFileReader(faults).Read(root);
}

std::shared_ptr<SkeletonData> SkeletonFileReader::Read(const Node& root) {
    // This is the one way to get null: an unknown field is reported, but Fields still returns true
    // for a map.
    if (!Fields(root, "a skeleton", {"picture", "bones", "slots", "skins", "events", "clips"})) {
        return nullptr;
    }
    data = std::make_shared<SkeletonData>();
    if (const Node* picture = root.Find("picture")) {
        // Has to be known before the skins are read, because ReadAttachment falls back on it.
        defaultPicture = Text(*picture).value_or("");
    }
    // Each part needs those above it, whatever order the file gives them in.
    if (const Node* bones = root.Find("bones")) {
        Bones(*bones);
    }
    if (data->bones.empty()) {
        Fault(root, "a skeleton needs at least one bone");
        // A single bone named "root" with default placement keeps the data usable: a slot that
        // names "root" still resolves, while one that names another bone is reported and dropped.
        data->bones.push_back({"root"});
    }
    if (const Node* slots = root.Find("slots")) {
        Slots(*slots);
    }
    if (const Node* skins = root.Find("skins")) {
        Skins(*skins);
    }
    // Has to follow the skins, since it looks in them for the attachments that the slots name. In
    // a file with no skins, each slot ends up with none.
    CheckRestAttachments();
    if (const Node* events = root.Find("events")) {
        Events(*events);
    }
    if (const Node* clips = root.Find("clips")) {
        Clips(*clips);
    }
    return data;
}

// True means that the node is a map, not that its fields are all known. An unknown key only adds a
// fault, so a misspelt field leaves its default in place and the rest of the item is still read.
bool SkeletonFileReader::Fields(const Node& node, std::string_view what,
                                std::initializer_list<std::string_view> known) {
    if (!node.IsMap()) {
        Fault(node, "expected {}: a map", what);
        return false;
    }
    for (const auto& [key, value] : node.Entries()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Fault(value, "{} has no field \"{}\"", what, key);
        }
    }
    return true;
}

std::optional<float> SkeletonFileReader::Number(const Node& node) {
    double value = 0;
    // The range is checked as a double, before narrowing: 1e39 parses but is beyond the largest
    // float, about 3.4e38, so it is refused here instead of reaching the cast.
    if (!node.IsScalar() || !Detail::ParseDouble(node.Scalar(), value) || !std::isfinite(value) ||
        std::fabs(value) > std::numeric_limits<float>::max()) {
        Fault(node, "expected a number");
        return std::nullopt;
    }
    return static_cast<float>(value);
}

// Takes the text apart from the node, which serves only to place the fault. Zero and 1e6 are both
// accepted; a negative, larger or non-finite time is not.
std::optional<float> SkeletonFileReader::Time(const std::string& text, const Node& at) {
    double value = 0;
    if (!Detail::ParseDouble(text, value) || !std::isfinite(value) || value < 0 || value > 1e6) {
        Fault(at, "expected a time in seconds, from 0, not \"{}\"", text);
        return std::nullopt;
    }
    return static_cast<float>(value);
}

std::optional<int> SkeletonFileReader::Whole(const Node& node) {
    long long value = 0;
    // Parsing into the wider type first lets a value such as 3000000000 be caught by the
    // comparison, where a direct cast to int would change it.
    if (!node.IsScalar() || !Detail::ParseInteger(node.Scalar(), value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        Fault(node, "expected a whole number");
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<std::string> SkeletonFileReader::Text(const Node& node) {
    // A field with nothing after it counts as the empty text and is no fault, so callers must
    // handle an empty result as well as a missing one.
    if (node.IsNull()) {
        return std::string();
    }
    if (!node.IsScalar()) {
        Fault(node, "expected a text");
        return std::nullopt;
    }
    return node.Scalar();
}

std::optional<glm::vec2> SkeletonFileReader::Pair(const Node& node) {
    if (!node.IsList() || node.Items().size() != 2) {
        Fault(node, "expected two numbers, like [1.5, -2]");
        return std::nullopt;
    }
    // Both numbers are read before either is tested, so a pair with two bad numbers reports both.
    auto x = Number(node.Items()[0]);
    auto y = Number(node.Items()[1]);
    if (!x || !y) {
        return std::nullopt;
    }
    return glm::vec2(*x, *y);
}

// One number scales both axes alike: 2 gives (2, 2), while [2, 3] sets each axis by itself.
std::optional<glm::vec2> SkeletonFileReader::Scale(const Node& node) {
    if (node.IsScalar()) {
        auto both = Number(node);
        return both ? std::optional(glm::vec2(*both)) : std::nullopt;
    }
    return Pair(node);
}

std::optional<Color> SkeletonFileReader::Colour(const Node& node) {
    if (node.IsScalar()) {
        if (auto parsed = Color::Parse(node.Scalar())) {
            return parsed;
        }
    }
    Fault(node, "expected a colour: #rrggbb, #rrggbbaa or a colour name");
    return std::nullopt;
}

// Gives each attachment name one id, its index in attachmentNames, so slots and skins can be
// matched by number. The first new name gets 0, the next 1, and a repeated name gets the id it
// already has. Ids stay valid because names are only appended here.
int SkeletonFileReader::Intern(const std::string& attachmentName) {
    int found = data->FindAttachmentName(attachmentName);
    if (found >= 0) {
        return found;
    }
    data->attachmentNames.push_back(attachmentName);
    return static_cast<int>(data->attachmentNames.size() - 1);
}

void SkeletonFileReader::Bones(const Node& list) {
    if (!list.IsList()) {
        Fault(list, "expected a list of bones, each a name or {{name, parent, at, rotate, scale}}");
        return;
    }
    for (const Node& item : list.Items()) {
        BoneData bone;
        // A bare item is itself the name, and such a bone keeps the default placement and has no
        // parent. In a map the name is looked up, and may be missing.
        const Node* name = item.IsMap() ? item.Find("name") : &item;
        if (item.IsMap() && !Fields(item, "a bone", {"name", "parent", "at", "rotate", "scale"})) {
            continue;
        }
        if (!name || !name->IsScalar() || name->Scalar().empty()) {
            Fault(item, "a bone needs a name");
            continue;
        }
        bone.name = name->Scalar();
        if (data->FindBone(bone.name) >= 0) {
            Fault(*name, "a second bone named \"{}\"", bone.name);
            continue;
        }
        if (item.IsMap()) {
            if (const Node* parent = item.Find("parent"); parent && !parent->IsNull()) {
                // Only bones already stored can be found, and this one is stored at the end of the
                // loop, so a parent always has a lower index and a bone cannot be its own parent.
                // SkeletonPose::UpdateWorld relies on that order. With an unknown parent the bone
                // is still kept, with -1, as a root.
                bone.parent = parent->IsScalar() ? data->FindBone(parent->Scalar()) : -1;
                if (bone.parent < 0) {
                    Fault(*parent, "no bone \"{}\" above this one: a parent comes before its children",
                          parent->IsScalar() ? parent->Scalar() : "");
                }
            }
            if (const Node* at = item.Find("at")) {
                // A faulty placement value costs only itself: the default stays and the bone is
                // kept, so slots and children that name it still resolve.
                bone.position = Pair(*at).value_or(bone.position);
            }
            if (const Node* rotate = item.Find("rotate")) {
                bone.rotation = Number(*rotate).value_or(bone.rotation);
            }
            if (const Node* scale = item.Find("scale")) {
                bone.scale = Scale(*scale).value_or(bone.scale);
            }
        }
        data->bones.push_back(std::move(bone));
    }
}

void SkeletonFileReader::Slots(const Node& list) {
    if (!list.IsList()) {
        Fault(list, "expected a list of slots, back to front, each {{name, bone, attachment, color}}");
        return;
    }
    for (const Node& item : list.Items()) {
        if (!Fields(item, "a slot", {"name", "bone", "attachment", "color"})) {
            continue;
        }
        SlotData slot;
        const Node* name = item.Find("name");
        if (!name || !name->IsScalar() || name->Scalar().empty()) {
            Fault(item, "a slot needs a name");
            continue;
        }
        slot.name = name->Scalar();
        if (data->FindSlot(slot.name) >= 0) {
            Fault(*name, "a second slot named \"{}\"", slot.name);
            continue;
        }
        const Node* bone = item.Find("bone");
        // Unlike a bone with a bad parent, a slot with no valid bone is left out altogether, so a
        // stored slot always has a bone index of 0 or more.
        slot.bone = bone && bone->IsScalar() ? data->FindBone(bone->Scalar()) : -1;
        if (slot.bone < 0) {
            Fault(bone ? *bone : item, "the slot \"{}\" needs the name of a bone", slot.name);
            continue;
        }
        if (const Node* color = item.Find("color")) {
            slot.color = Colour(*color).value_or(slot.color);
        }
        // Most slots show the attachment of their own name, so that is the default.
        const Node* attachment = item.Find("attachment");
        // An absent field and an empty one differ. For a slot named "arm", no field gives the
        // attachment "arm", while a null or empty text gives -1, nothing shown at rest.
        if (!attachment) {
            slot.attachment = Intern(slot.name);
        } else if (!attachment->IsNull()) {
            auto text = Text(*attachment);
            slot.attachment = text && !text->empty() ? Intern(*text) : -1;
        }
        data->slots.push_back(std::move(slot));
        // Grows in step with data->slots, so one index fits both; a slot that is skipped must skip
        // both pushes. The empty text marks an attachment that was implied by the slot's name, and
        // CheckRestAttachments stays silent about those.
        slotAttachmentAt.push_back(attachment ? attachment->Where() : std::string());
    }
}

void SkeletonFileReader::Skins(const Node& map) {
    if (!map.IsMap()) {
        Fault(map, "expected a map of skins: {{skin: {{slot: {{attachment: picture or region}}}}}}");
        return;
    }
    for (const auto& [skinName, slots] : map.Entries()) {
        if (!slots.IsMap()) {
            Fault(slots, "expected the skin \"{}\" as a map of slots to their attachments", skinName);
            continue;
        }
        Skin skin;
        skin.name = skinName;
        for (const auto& [slotName, attachments] : slots.Entries()) {
            // Skins refer to slots by index from here on, so the slot list must be complete and
            // must not be reordered afterwards.
            const int slot = data->FindSlot(slotName);
            if (slot < 0) {
                Fault(attachments, "the skin \"{}\" names no slot \"{}\"", skinName, slotName);
                continue;
            }
            if (!attachments.IsMap()) {
                Fault(attachments, "expected the attachments of the slot \"{}\" as a map of names to regions",
                      slotName);
                continue;
            }
            for (const auto& [attachmentName, region] : attachments.Entries()) {
                // A faulty attachment is dropped alone; its name is not interned for it, and the
                // skin keeps its other entries.
                if (auto attachment = ReadAttachment(region)) {
                    skin.entries.push_back({slot, Intern(attachmentName), std::move(*attachment)});
                }
            }
        }
        data->skins.push_back(std::move(skin));
    }
    // Every other skin falls back on the default one, so it goes first.
    auto fallback =
        std::find_if(data->skins.begin(), data->skins.end(), [](const Skin& s) { return s.name == "default"; });
    if (fallback != data->skins.end()) {
        // Moves the default skin to the front and keeps the order of the rest: [red, blue,
        // default] becomes [default, red, blue]. This shifts skin indices, so none may be taken
        // before this point.
        std::rotate(data->skins.begin(), fallback, fallback + 1);
    }
}

std::optional<Attachment> SkeletonFileReader::ReadAttachment(const Node& node) {
    Attachment attachment;
    attachment.where = node.Where();
    // The short form is just a picture name, with the default placement and region. The long form
    // is a map, whose unknown fields are reported without losing the attachment.
    if (node.IsScalar()) {
        attachment.picture = node.Scalar();
    } else {
        if (!Fields(node, "an attachment", {"picture", "region", "at", "rotate", "scale"})) {
            return std::nullopt;
        }
        if (const Node* picture = node.Find("picture")) {
            attachment.picture = Text(*picture).value_or("");
        }
        if (const Node* region = node.Find("region")) {
            const bool four = region->IsList() && region->Items().size() == 4;
            // With a list of the wrong length the loop does not run, and the fault below reports
            // it. A bad number returns at once, because Number has already reported it.
            for (size_t i = 0; four && i < 4; ++i) {
                auto value = Number(region->Items()[i]);
                if (!value) {
                    return std::nullopt;
                }
                attachment.region[static_cast<int>(i)] = *value;
            }
            // Here z and w are the width and height: [0, 0, 64, 32] passes and [0, 0, 0, 32] does
            // not. Whether the region fits inside its picture is left to LoadSkeletonPictures. A
            // bad region drops the whole attachment, while a bad placement below keeps its
            // default.
            if (!four || attachment.region.z <= 0 || attachment.region.w <= 0) {
                Fault(*region, "expected a region [x, y, width, height] in design pixels, with a size above 0");
                return std::nullopt;
            }
        }
        if (const Node* at = node.Find("at")) {
            attachment.position = Pair(*at).value_or(attachment.position);
        }
        if (const Node* rotate = node.Find("rotate")) {
            attachment.rotation = Number(*rotate).value_or(attachment.rotation);
        }
        if (const Node* scale = node.Find("scale")) {
            attachment.scale = Scale(*scale).value_or(attachment.scale);
        }
    }
    // Covers the short form left empty, the map without a picture and a picture that was not a
    // text, so all three use the skeleton's own picture when it has one.
    if (attachment.picture.empty()) {
        attachment.picture = defaultPicture;
    }
    if (attachment.picture.empty()) {
        Fault(node, "an attachment needs a picture, or the skeleton a `picture:` for all of them");
        return std::nullopt;
    }
    return attachment;
}

void SkeletonFileReader::CheckRestAttachments() {
    for (size_t i = 0; i < data->slots.size(); ++i) {
        SlotData& slot = data->slots[i];
        if (slot.attachment < 0) {
            continue;
        }
        // A match in any skin is enough, not just in the default one, because the skin to show is
        // chosen later through SkeletonPose::SetSkin.
        const bool found = std::any_of(data->skins.begin(), data->skins.end(), [&](const Skin& skin) {
            return skin.Find(static_cast<int>(i), slot.attachment) != nullptr;
        });
        // Only an attachment written in the file is worth a fault. A slot "hip" that gives none is
        // given the name "hip", and finding no such attachment is normal for a slot that starts
        // out bare.
        if (!found && !slotAttachmentAt[i].empty()) {
            Fault(slotAttachmentAt[i], "no skin has an attachment \"{}\" for the slot \"{}\"",
                  data->attachmentNames[static_cast<size_t>(slot.attachment)], slot.name);
        }
        // A slot that names nothing and has no attachment of its own name shows nothing at rest.
        if (!found) {
            slot.attachment = -1;
        }
    }
}

void SkeletonFileReader::Events(const Node& map) {
    if (!map.IsMap()) {
        Fault(map, "expected a map of events: {{name: {{int, float, text, audio, volume, balance}}}}");
        return;
    }
    for (const auto& [name, fields] : map.Entries()) {
        EventData event;
        event.name = name;
        // An event with nothing after its name is valid and keeps the defaults. If the fields are
        // not a map, Fields reports it and the event is still stored, so its name can be found.
        if (!fields.IsNull() && Fields(fields, "an event", {"int", "float", "text", "audio", "volume", "balance"})) {
            if (const Node* value = fields.Find("int")) {
                event.intValue = Whole(*value).value_or(0);
            }
            if (const Node* value = fields.Find("float")) {
                event.floatValue = Number(*value).value_or(0);
            }
            if (const Node* value = fields.Find("text")) {
                event.text = Text(*value).value_or("");
            }
            if (const Node* value = fields.Find("audio")) {
                event.audio = Text(*value).value_or("");
            }
            if (const Node* value = fields.Find("volume")) {
                // An unreadable volume falls back to 1, full volume, where the other numbers fall
                // back to 0.
                event.volume = Number(*value).value_or(1);
            }
            if (const Node* value = fields.Find("balance")) {
                event.balance = Number(*value).value_or(0);
            }
        }
        data->events.push_back(std::move(event));
    }
}

} // namespace Engine
