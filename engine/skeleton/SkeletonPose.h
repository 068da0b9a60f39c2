#pragma once

#include "engine/core/Color.h"
#include "engine/skeleton/SkeletonData.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The place of one bone relative to its parent, as the clips leave it.
struct BonePose {
    glm::vec2 position{0};
    float rotation = 0;
    glm::vec2 scale{1};

    bool operator==(const BonePose&) const = default;
};

/// What one slot shows: its colour and its attachment name's id, or -1 for none.
struct SlotPose {
    Color color;
    int attachment = -1;

    bool operator==(const SlotPose&) const = default;
};

/// One skeleton's bones and slots as posed now, with its skin: what animation writes and drawing reads. The bones'
/// world transforms are in the space of the object that shows the skeleton.
class SkeletonPose {
public:
    SkeletonPose() = default;
    explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);

    const std::shared_ptr<const SkeletonData>& Data() const { return data; }
    std::vector<BonePose>& Bones() { return bones; }
    const std::vector<BonePose>& Bones() const { return bones; }
    std::vector<SlotPose>& Slots() { return slots; }
    const std::vector<SlotPose>& Slots() const { return slots; }

    /// The skin's name, or the empty text while only the default skin shows.
    std::string SkinName() const;
    /// False, changing nothing, when the data has no such skin; the empty name leaves only the default one.
    bool SetSkin(std::string_view name);
    int Skin() const { return skin; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    /// Works out every bone's world transform from the local poses; parents come before their children.
    void UpdateWorld();
    /// A bone's transform from its space to the skeleton's, as columns of a 2D affine map.
    const glm::mat3& World(int bone) const { return world[static_cast<size_t>(bone)]; }
    /// A point of a bone's space in the skeleton's, by bone name; the origin when there is no such bone.
    glm::vec2 BonePosition(std::string_view bone, glm::vec2 local = glm::vec2(0)) const;
    /// A bone's rotation in the skeleton's space, in degrees.
    float BoneWorldRotation(std::string_view bone) const;

    /// What the slot shows now: from the skin, else from the default skin; null for nothing.
    const Attachment* VisibleAttachment(int slot) const;

private:
    std::shared_ptr<const SkeletonData> data;
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
    std::vector<glm::mat3> world;
    int skin = -1;
};

/// The 2D affine map of a move, a turn in degrees and a scale, applied in that order from the outside in.
glm::mat3 PlaceMatrix(glm::vec2 position, float degrees, glm::vec2 scale);

} // namespace Engine
