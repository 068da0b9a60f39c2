#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

/// Convex pieces that together cover a polygon, each wound counter-clockwise.
struct ConvexSplit {
    std::vector<std::vector<glm::vec2>> pieces;
    /// False when the outline crosses itself, so that part of it could not be covered.
    bool complete = true;
};

/// Points closer than this are taken as one.
inline constexpr float weldDistance = 0.003f;
/// Pieces with less area than this (in square units) are left out: nothing could touch them.
inline constexpr float minimumArea = 1e-6f;

/// Splits a simple outline, in either winding, into convex pieces of at most `maxVertices` points. Repeated and
/// collinear points are dropped; a flat outline gives no pieces.
ConvexSplit SplitConvex(std::vector<glm::vec2> outline, size_t maxVertices);

/// Twice the signed area: positive for a counter-clockwise outline.
float DoubleArea(const std::vector<glm::vec2>& outline);

} // namespace Engine
