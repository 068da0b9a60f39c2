#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawSink.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class SkeletonPose;
class Texture;

/// A posed skeleton as textured triangles in its own space (world units, y up), in draw order from back to front:
/// four corners and two triangles for each slot that shows something. Consecutive slots of one picture form one
/// run. Kept and refilled, so that a steady frame allocates nothing.
struct SkeletonGeometry {
    struct Run {
        std::shared_ptr<Texture> texture;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;
    /// The box of every corner; meaningless while there are none.
    glm::vec2 low{0};
    glm::vec2 high{0};

    bool Empty() const { return indices.empty(); }
    void Clear() {
        vertices.clear();
        indices.clear();
        runs.clear();
    }
};

/// Replaces `out` with the triangles of every slot that shows an attachment with a loaded picture, tinted by the
/// slot's colour times `tint`. Slots that are wholly transparent are left out.
void BuildSkeletonGeometry(const SkeletonPose& pose, const Color& tint, SkeletonGeometry& out);

/// Hands the triangles to `sink` in its current space, run by run, blended over what lies beneath.
void AppendSkeletonGeometry(const SkeletonGeometry& geometry, DrawSink& sink);

} // namespace Engine
