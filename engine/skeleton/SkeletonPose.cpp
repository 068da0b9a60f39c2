/*
 * Holds the local poses of bones and slots and turns them into world matrices and visible
 * attachments. The constructor sizes the arrays from the data and puts them at rest; later writes
 * to the bones reach World, BonePosition and BoneWorldRotation only after UpdateWorld. The skin is
 * an index into the data's skins, -1 meaning the default alone.
 */
#include "engine/skeleton/SkeletonPose.h"

#include <cmath>

namespace Engine {

// A point is scaled, then turned, then moved. With position (10, 0), 90 degrees and scale (2, 1),
// the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
glm::mat3 PlaceMatrix(glm::vec2 position, float degrees, glm::vec2 scale) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Columns: the turned and scaled x axis, the y axis, and the origin.
    return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0), glm::vec3(-s * scale.y, c * scale.y, 0),
                     glm::vec3(position, 1));
}

SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> given) : data(std::move(given)) {
    if (!data) {
        return;
    }
    bones.resize(data->bones.size());
    slots.resize(data->slots.size());
    world.assign(data->bones.size(), glm::mat3(1));
    SetToSetupPose();
    UpdateWorld();
}

std::string SkeletonPose::SkinName() const {
    return skin >= 0 ? data->skins[static_cast<size_t>(skin)].name : std::string();
}

bool SkeletonPose::SetSkin(std::string_view name) {
    if (!data) {
        return false;
    }
    if (name.empty()) {
        skin = -1;
        return true;
    }
    const int found = data->FindSkin(name);
    if (found < 0) {
        return false;
    }
    skin = found;
    return true;
}

void SkeletonPose::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void SkeletonPose::SetBonesToSetupPose() {
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneData& rest = data->bones[i];
        bones[i] = {rest.position, rest.rotation, rest.scale};
    }
}

void SkeletonPose::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i] = {data->slots[i].color, data->slots[i].attachment};
    }
}

void SkeletonPose::UpdateWorld() {
    for (size_t i = 0; i < bones.size(); ++i) {
        const BonePose& bone = bones[i];
        const glm::mat3 local = PlaceMatrix(bone.position, bone.rotation, bone.scale);
        const int parent = data->bones[i].parent;
        // One pass is enough because a parent has the lower index, so its matrix is already fresh.
        // A child at (5, 0) under an unscaled root at (10, 0) turned by 90 degrees lands at (10,
        // 5).
        world[i] = parent < 0 ? local : world[static_cast<size_t>(parent)] * local;
    }
}

glm::vec2 SkeletonPose::BonePosition(std::string_view name, glm::vec2 local) const {
    const int bone = data ? data->FindBone(name) : -1;
    if (bone < 0) {
        return glm::vec2(0);
    }
    return glm::vec2(World(bone) * glm::vec3(local, 1));
}

float SkeletonPose::BoneWorldRotation(std::string_view name) const {
    const int bone = data ? data->FindBone(name) : -1;
    if (bone < 0) {
        return 0;
    }
    const glm::mat3& matrix = World(bone);
    // The first column is the bone's x axis after all its parents, so its angle is the rotation,
    // from -180 to 180. A column (0, 2) gives 90; a negative x scale adds half a turn.
    return glm::degrees(std::atan2(matrix[0][1], matrix[0][0]));
}

const Attachment* SkeletonPose::VisibleAttachment(int slot) const {
    const int name = slots[static_cast<size_t>(slot)].attachment;
    if (name < 0) {
        return nullptr;
    }
    // An entry in the chosen skin hides the default skin's entry for the same slot and name. The
    // slot index is not checked, so it must be one of the pose's slots.
    const Attachment* found = skin >= 0 ? data->skins[static_cast<size_t>(skin)].Find(slot, name) : nullptr;
    if (!found && data->DefaultSkin() >= 0) {
        found = data->skins[static_cast<size_t>(data->DefaultSkin())].Find(slot, name);
    }
    return found;
}

} // namespace Engine
