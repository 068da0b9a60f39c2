#include "engine/render/Mesh.h"

namespace Engine {

void Mesh::Clear() {
    vertices.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
    low = high = glm::vec3(0);
    Changed();
}

void Mesh::SetVertices(std::vector<glm::vec3> value) {
    vertices = std::move(value);
    low = high = vertices.empty() ? glm::vec3(0) : vertices.front();
    for (const glm::vec3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    Changed();
}

void Mesh::SetUvs(std::vector<glm::vec2> value) {
    uvs = std::move(value);
    Changed();
}

void Mesh::SetColors(std::vector<Color> value) {
    colors = std::move(value);
    Changed();
}

void Mesh::SetTriangles(std::vector<int> value) {
    triangles = std::move(value);
    Changed();
}

} // namespace Engine
