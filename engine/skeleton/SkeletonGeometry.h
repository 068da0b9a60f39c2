#pragma once

#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {

class SkeletonPose;
class Texture;

/// One corner of a drawn triangle: in the skeleton's space (world units, y up), with texture coordinates (v down
/// the texture) and a colour that multiplies the texture's.
struct SkeletonVertex {
    glm::vec2 position{0};
    glm::vec2 uv{0};
    Color color;
};

/// A posed skeleton as textured triangles, three vertices each, in draw order: back to front. Consecutive
/// triangles of one texture form one run. Kept and refilled, so that a steady frame allocates nothing.
struct SkeletonGeometry {
    struct Run {
        std::shared_ptr<Texture> texture;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
    };
    std::vector<SkeletonVertex> vertices;
    std::vector<Run> runs;

    void Clear() {
        vertices.clear();
        runs.clear();
    }
};

/// Replaces `out` with two triangles for every slot that shows an attachment with a loaded picture, tinted by the
/// slot's colour times `tint`. Slots that are wholly transparent are left out.
void BuildSkeletonGeometry(const SkeletonPose& pose, const Color& tint, SkeletonGeometry& out);

} // namespace Engine
