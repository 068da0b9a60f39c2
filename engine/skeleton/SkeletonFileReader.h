#pragma once

// Included only by this folder's sources.

#include "engine/core/Node.h"
#include "engine/skeleton/SkeletonData.h"

#include <fmt/core.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The work of reading one skeleton file: the data built so far and the faults found, with the small readers of
/// values that every part shares. Clips are read in ClipReader.cpp, the rest in SkeletonReader.cpp.
class SkeletonFileReader {
public:
    explicit SkeletonFileReader(std::vector<std::string>& faults) : faults(faults) {}

    std::shared_ptr<SkeletonData> Read(const Node& root);

private:
    template <typename... Args>
    void Fault(const Node& at, fmt::format_string<Args...> format, Args&&... args) {
        Fault(at.Where(), format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    void Fault(const std::string& where, fmt::format_string<Args...> format, Args&&... args) {
        faults.push_back(where + ": " + fmt::format(format, std::forward<Args>(args)...));
    }

    /// Faults every key of the map that is not among `known`; false when `node` is not a map at all.
    bool Fields(const Node& node, std::string_view what, std::initializer_list<std::string_view> known);
    std::optional<float> Number(const Node& node);
    std::optional<float> Time(const std::string& text, const Node& at);
    std::optional<int> Whole(const Node& node);
    std::optional<std::string> Text(const Node& node);
    std::optional<glm::vec2> Pair(const Node& node);
    /// One number for both axes, or two.
    std::optional<glm::vec2> Scale(const Node& node);
    std::optional<Color> Colour(const Node& node);
    int Intern(const std::string& attachmentName);

    void Bones(const Node& list);
    void Slots(const Node& list);
    void Skins(const Node& map);
    std::optional<Attachment> ReadAttachment(const Node& node);
    void Events(const Node& map);
    void CheckRestAttachments();

    void Clips(const Node& map);
    std::shared_ptr<SkeletonClip> Clip(const std::string& name, const Node& node);
    void BoneTimelines(SkeletonClip& clip, const Node& map);
    void SlotTimelines(SkeletonClip& clip, const Node& map);
    void ClipEvents(SkeletonClip& clip, const Node& list);
    /// Reads a map of time to value into keys; `value` reads one key's value without its ease.
    bool Keys(Timeline& timeline, const Node& map, bool eases);
    bool KeyValue(Timeline& timeline, Key& key, const Node& node);

    std::vector<std::string>& faults;
    std::shared_ptr<SkeletonData> data;
    std::string defaultPicture;
    /// For each slot, where its rest attachment was written, or the empty text when it was taken from its name.
    std::vector<std::string> slotAttachmentAt;
};

} // namespace Engine
