/*
 * Tests whether a point lies in a triangle, polygon or box, and samples a Bézier curve. The
 * functions share no state; the vector overloads of the triangle and box tests only repack
 * coordinates and hand on to the full test. Bad input raises no error: it ends in a failed
 * comparison, a loop that never starts or an early return.
 */
#include "framework/core/tools/GeometryTools.h"

#include "framework/core/tools/Rounding.h"

#include <algorithm>

namespace OrlimGame::OrlimTool {
namespace {

// Comparisons with a value that is not a number fail, so a degenerate triangle holds nothing.
bool Within01(float value) {
    return value >= 0 && value <= 1;
}

} // namespace

bool IsPointInTriangle(glm::vec3 point, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    return pointInTriangle(a.x, a.y, b.x, b.y, c.x, c.y, point.x, point.y);
}

// Works by barycentric weights, which must all lie in 0 to 1. For corners (0,0), (4,0), (0,4) and
// point (1,1), d is 16, b is 0.25, a is 0.5 and the third weight 0.25, so the point is inside.
bool pointInTriangle(float x1, float y1, float x2, float y2, float x3, float y3, float x, float y) {
    float d = (x1 - x3) * (y2 - y3) + (x3 - x2) * (y1 - y3);
    float b = ((y3 - y1) * (x - x3) + (x1 - x3) * (y - y3)) / d;
    if (!Within01(b)) {
        return false;
    }
    float a = ((y2 - y3) * (x - x3) + (x3 - x2) * (y - y3)) / d;
    if (!Within01(a)) {
        return false;
    }
    return Within01(1 - a - b);
}

bool IsPositionInPoly(const std::vector<glm::vec2>& polygon, glm::vec2 point) {
    bool inside = false;
    // j trails i by one, so the first edge joins the last corner to the first.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2& vi = polygon[i];
        const glm::vec2& vj = polygon[j];
        // The first test skips level edges, which keeps the divisor from being zero.
        if ((point.y < vj.y) != (point.y < vi.y) && point.x < vi.x + (point.y - vi.y) * (vj.x - vi.x) / (vj.y - vi.y)) {
            inside = !inside;
        }
    }
    return inside;
}

bool IsPointInArea(glm::vec3 point, glm::vec3 center, glm::vec3 size, float threshold) {
    for (int axis = 0; axis < 3; ++axis) {
        float half = size[axis] / 2;
        if (point[axis] < center[axis] - half - threshold || point[axis] > center[axis] + half + threshold) {
            return false;
        }
    }
    return true;
}

bool IsPointInArea(glm::vec2 point, glm::vec2 center, glm::vec2 size) {
    return IsPointInArea(glm::vec3(point, 0), glm::vec3(center, 0), glm::vec3(size, 0), 0);
}

std::vector<glm::vec3> ExchangeSmoothCurve(const std::vector<glm::vec3>& points, float smoothness) {
    std::vector<glm::vec3> curve;
    if (points.empty()) {
        return curve;
    }
    size_t n = points.size();
    // A smoothness of 2.5 rounds to 2, so 3 control points give 6 samples.
    size_t k = static_cast<size_t>(RoundHalfEven(smoothness >= 1 ? smoothness : 1.0f));
    size_t count = n * k;
    curve.reserve(count);
    std::vector<glm::vec3> work;
    for (size_t i = 0; i < count; ++i) {
        float t = count == 1 ? 0 : std::clamp(static_cast<float>(i) / static_cast<float>(count - 1), 0.0f, 1.0f);
        work = points;
        // De Casteljau's method: each pass blends neighbours in place, and rising p leaves work[p
        // + 1] as the previous pass made it.
        for (size_t level = n - 1; level >= 1; --level) {
            for (size_t p = 0; p < level; ++p) {
                work[p] = (1 - t) * work[p] + t * work[p + 1];
            }
        }
        curve.push_back(work[0]);
    }
    return curve;
}

} // namespace OrlimGame::OrlimTool
