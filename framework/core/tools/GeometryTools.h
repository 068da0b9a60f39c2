#pragma once

#include <glm/glm.hpp>

#include <vector>

/// Point-in-shape tests on x and y, and a smooth curve through control points.
namespace OrlimGame::OrlimTool {

bool IsPointInTriangle(glm::vec3 point, glm::vec3 a, glm::vec3 b, glm::vec3 c);
/// Edges and corners count as inside; a triangle whose corners lie on one line holds nothing.
bool pointInTriangle(float x1, float y1, float x2, float y2, float x3, float y3, float x, float y);
/// By the even-odd rule; an empty polygon holds nothing.
bool IsPositionInPoly(const std::vector<glm::vec2>& polygon, glm::vec2 point);
/// On every axis within half the size of the centre, widened by the threshold; the edges count as inside.
bool IsPointInArea(glm::vec3 point, glm::vec3 center, glm::vec3 size, float threshold = 0);
bool IsPointInArea(glm::vec2 point, glm::vec2 center, glm::vec2 size);
/// The Bézier curve of the control points as (number of points × smoothness) points from the first control point
/// to the last, smoothness rounded half to even and at least 1.
std::vector<glm::vec3> ExchangeSmoothCurve(const std::vector<glm::vec3>& points, float smoothness);

} // namespace OrlimGame::OrlimTool
