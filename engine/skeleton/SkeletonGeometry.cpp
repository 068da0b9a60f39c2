/*
 * Turns a pose into one quad for each visible slot, then hands the quads to a sink. Slots are
 * walked in draw order and their quads appended in that order, so later ones cover earlier ones.
 * Building groups the indices into runs by texture, and drawing sets the texture once for each
 * run.
 */
#include "engine/skeleton/SkeletonGeometry.h"

#include "engine/skeleton/SkeletonPose.h"

#include <span>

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
        // Written as a negation so that an alpha that is not a number is skipped too.
        if (!(color.a > 0)) {
            continue;
        }
        // The right-hand matrix applies first: it places the attachment in its bone's space, then
        // the bone's matrix carries it into the skeleton's.
        const glm::mat3 place =
            pose.World(slots[i].bone) * PlaceMatrix(attachment->position, attachment->rotation, attachment->scale);
        const glm::vec2 half = attachment->size * 0.5f;
        const glm::vec2 low = attachment->uvMin;
        const glm::vec2 high = attachment->uvMax;
        const auto first = static_cast<uint32_t>(out.vertices.size());
        // Lower left, lower right, upper right, upper left.
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        const glm::vec2 uvs[4] = {low, {high.x, low.y}, high, {low.x, high.y}};
        for (int c = 0; c < 4; ++c) {
            const glm::vec2 at(place * glm::vec3(half * corners[c], 1));
            // Clearing leaves the old box in place, so the first corner must restart it.
            if (out.vertices.empty()) {
                out.low = out.high = at;
            }
            out.low = glm::min(out.low, at);
            out.high = glm::max(out.high, at);
            out.vertices.push_back({glm::vec3(at, 0), uvs[c], color});
        }
        // Only the last run can grow, which keeps the draw order: pictures A, A, B, A give runs of
        // 12, 6 and 6 indices.
        if (out.runs.empty() || out.runs.back().texture != attachment->texture) {
            out.runs.push_back({attachment->texture, out.indices.size(), 0});
        }
        for (uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u}) {
            out.indices.push_back(first + corner);
        }
        out.runs.back().indexCount += 6;
    }
}

void AppendSkeletonGeometry(const SkeletonGeometry& geometry, DrawSink& sink) {
    const std::span<const DrawVertex> vertices(geometry.vertices);
    const std::span<const uint32_t> indices(geometry.indices);
    for (const SkeletonGeometry::Run& run : geometry.runs) {
        sink.SetTexture(run.texture, BlendMode::Alpha);
        // Indices count from the start of the whole vertex list, so each run passes every vertex
        // and only its own slice of indices.
        sink.AddTriangles(vertices, indices.subspan(run.firstIndex, run.indexCount));
    }
}

} // namespace Engine
