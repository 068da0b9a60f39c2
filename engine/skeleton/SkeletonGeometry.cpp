#include "engine/skeleton/SkeletonGeometry.h"

#include "engine/skeleton/SkeletonPose.h"

namespace Engine {

void BuildSkeletonGeometry(const SkeletonPose& pose, const Color& tint, SkeletonGeometry& out) {
    out.Clear();
    if (!pose.Data()) {
        return;
    }
    const auto& slots = pose.Data()->slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Attachment* attachment = pose.VisibleAttachment(static_cast<int>(i));
        if (!attachment || !attachment->texture) {
            continue;
        }
        const Color color = pose.Slots()[i].color * tint;
        if (!(color.a > 0)) {
            continue;
        }
        const glm::mat3 place =
            pose.World(slots[i].bone) * PlaceMatrix(attachment->position, attachment->rotation, attachment->scale);
        const glm::vec2 half = attachment->size * 0.5f;
        const auto corner = [&](float x, float y, float u, float v) {
            return SkeletonVertex{glm::vec2(place * glm::vec3(half.x * x, half.y * y, 1)), glm::vec2(u, v), color};
        };
        const glm::vec2 low = attachment->uvMin;
        const glm::vec2 high = attachment->uvMax;
        const SkeletonVertex lowerLeft = corner(-1, -1, low.x, low.y);
        const SkeletonVertex lowerRight = corner(1, -1, high.x, low.y);
        const SkeletonVertex upperRight = corner(1, 1, high.x, high.y);
        const SkeletonVertex upperLeft = corner(-1, 1, low.x, high.y);
        if (out.runs.empty() || out.runs.back().texture != attachment->texture) {
            out.runs.push_back({attachment->texture, out.vertices.size(), 0});
        }
        for (const SkeletonVertex& vertex : {upperLeft, upperRight, lowerRight, lowerRight, lowerLeft, upperLeft}) {
            out.vertices.push_back(vertex);
        }
        out.runs.back().vertexCount += 6;
    }
}

} // namespace Engine
