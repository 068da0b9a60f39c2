#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawSink.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// How a line looks along its length: widths and colours at its start and end, mixed by the distance travelled.
struct LineStyle {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
};

/// Builds the triangles of lines, keeping its working lists between calls.
class LineGeometry {
public:
    /// Appends a line through `points` (drawn in their x-y plane, each keeping its z): a band of the style's width
    /// centred on the path, mitred at corners and bevelled where a mitre would reach past twice the half width. u
    /// runs from 0 to 1 along the length, v from 0 on the left to 1 on the right. Repeated and senseless points are
    /// passed over; fewer than two distinct points give nothing.
    void Build(std::span<const glm::vec3> points, const LineStyle& style, std::vector<DrawVertex>& vertices,
               std::vector<uint32_t>& indices);

private:
    std::vector<glm::vec3> points;
    std::vector<float> runs;
};

} // namespace Engine
