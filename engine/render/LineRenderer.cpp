#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

#include <algorithm>
#include <limits>

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    positions.resize(static_cast<size_t>(std::max(count, 0)), glm::vec3(0));
    Changed();
}

glm::vec3 LineRenderer::Position(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("{}: there is no point {} of {}", Label(), index, positions.size());
        return glm::vec3(0);
    }
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const glm::vec3& value) {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("{}: can't set point {} of {}", Label(), index, positions.size());
        return;
    }
    positions[static_cast<size_t>(index)] = value;
    Changed();
}

void LineRenderer::SetPositions(std::vector<glm::vec3> value) {
    positions = std::move(value);
    Changed();
}

void LineRenderer::SetUseWorldSpace(bool value) {
    useWorldSpace = value;
    Changed();
}

void LineRenderer::SetStartWidth(float value) {
    startWidth = value;
    Changed();
}

void LineRenderer::SetEndWidth(float value) {
    endWidth = value;
    Changed();
}

void LineRenderer::SetStartColor(const Color& value) {
    startColor = value;
    Changed();
}

void LineRenderer::SetEndColor(const Color& value) {
    endColor = value;
    Changed();
}

void LineRenderer::SetTexture(std::shared_ptr<Texture> value) {
    texture = std::move(value);
    Changed();
}

void LineRenderer::SetBlend(BlendMode value) {
    blend = value;
    Changed();
}

void LineRenderer::Build() {
    // The first build comes after a scene file has set the fields; later ones after setters.
    if (builtAt == Version()) {
        return;
    }
    builtAt = Version();
    vertices.clear();
    indices.clear();
    geometry.Build(positions, {startWidth, endWidth, startColor, endColor}, vertices, indices);
}

DrawBounds LineRenderer::Bounds() {
    Build();
    if (indices.empty()) {
        return DrawBounds::Empty();
    }
    glm::vec3 low(std::numeric_limits<float>::infinity());
    glm::vec3 high = -low;
    for (const DrawVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {low, high, useWorldSpace};
}

void LineRenderer::Append(DrawSink& sink) {
    Build();
    if (useWorldSpace) {
        sink.SetTransform(glm::mat4(1));
    }
    sink.SetTexture(texture, blend);
    sink.AddTriangles(vertices, indices);
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<Drawable>()
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("texture", &LineRenderer::texture)
        .Field("blend", &LineRenderer::blend);
}

} // namespace Engine
