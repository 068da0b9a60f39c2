#pragma once

#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

/// Triangles built in code: corner places, texture coordinates and colours, and three indices into them for each
/// triangle. Texture coordinates and colours that don't match the corners in number are left aside: the corners
/// then take (0, 0) and white. Shared by the renderers that show it; each change moves its version.
class Mesh {
public:
    /// Empties every list.
    void Clear();
    const std::vector<glm::vec3>& Vertices() const { return vertices; }
    void SetVertices(std::vector<glm::vec3> value);
    const std::vector<glm::vec2>& Uvs() const { return uvs; }
    void SetUvs(std::vector<glm::vec2> value);
    const std::vector<Color>& Colors() const { return colors; }
    void SetColors(std::vector<Color> value);
    /// Three indices a triangle; a triangle with an index out of range is not drawn.
    const std::vector<int>& Triangles() const { return triangles; }
    void SetTriangles(std::vector<int> value);

    /// The box around its corners, always current: (0, 0, 0) both for none.
    glm::vec3 BoundsMin() const { return low; }
    glm::vec3 BoundsMax() const { return high; }
    uint64_t Version() const { return version; }

private:
    void Changed() { ++version; }

    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    std::vector<Color> colors;
    std::vector<int> triangles;
    glm::vec3 low{0};
    glm::vec3 high{0};
    uint64_t version = 1;
};

} // namespace Engine
