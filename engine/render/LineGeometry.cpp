/*
 * Turns a run of points into a ribbon of triangles, widened in the xy plane and appended to the
 * caller's buffers. A first pass keeps the usable points and measures the length up to each; a
 * second emits left and right corners at each point and two triangles per segment. `left` and
 * `right` carry the last corners forward, and sharp turns get a bevel instead of a mitre.
 */
#include "engine/render/LineGeometry.h"

#include <cmath>

namespace Engine {
namespace {

// A quarter turn anticlockwise with y up: (1, 0) gives (0, 1), the left of the direction of
// travel.
glm::vec2 Normal(glm::vec2 direction) {
    return {-direction.y, direction.x};
}

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

void LineGeometry::Build(std::span<const glm::vec3> given, const LineStyle& style, std::vector<DrawVertex>& vertices,
                         std::vector<uint32_t>& indices) {
    // The distinct points and the length run up to each.
    points.clear();
    runs.clear();
    float length = 0;
    for (const glm::vec3& point : given) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) {
            continue;
        }
        if (!points.empty()) {
            // Measured in x and y only: points that differ just in z would leave no direction to
            // normalise, so they are dropped along with repeats.
            const float step = glm::length(glm::vec2(point) - glm::vec2(points.back()));
            if (!(step > 1e-6f)) {
                continue;
            }
            length += step;
        }
        points.push_back(point);
        runs.push_back(length);
    }
    const size_t count = points.size();
    if (count < 2) {
        return;
    }
    // Where the previous segment's far end left its two corners, to join the next segment to.
    uint32_t left = 0, right = 0;
    auto corner = [&](glm::vec3 at, glm::vec2 offset, float t, float v) {
        vertices.push_back({at + glm::vec3(offset, 0), {t, v}, Mix(style.startColor, style.endColor, t)});
        return static_cast<uint32_t>(vertices.size() - 1);
    };
    auto segment = [&](uint32_t nextLeft, uint32_t nextRight) {
        indices.insert(indices.end(), {left, right, nextRight, nextRight, nextLeft, left});
        left = nextLeft;
        right = nextRight;
    };
    for (size_t i = 0; i < count; ++i) {
        const glm::vec3 p = points[i];
        const float t = runs[i] / length;
        const float half = (style.startWidth + (style.endWidth - style.startWidth) * t) / 2;
        const glm::vec2 in = i > 0 ? glm::normalize(glm::vec2(p - points[i - 1])) : glm::vec2(0);
        const glm::vec2 out = i + 1 < count ? glm::normalize(glm::vec2(points[i + 1] - p)) : glm::vec2(0);
        if (i == 0 || i + 1 == count) {
            const glm::vec2 n = Normal(i == 0 ? out : in) * half;
            const uint32_t l = corner(p, n, t, 0), r = corner(p, -n, t, 1);
            if (i == 0) {
                left = l;
                right = r;
            } else {
                segment(l, r);
            }
            continue;
        }
        const glm::vec2 nIn = Normal(in), nOut = Normal(out);
        const glm::vec2 sum = nIn + nOut;
        // The cosine of half the turn. A 90° turn gives 0.707 and a mitre 1.41 half-widths long;
        // from 120° it would reach two or more, so the bevel takes over. An exact reversal has no
        // sum to normalise and counts as 0.
        const float reach = glm::length(sum) > 1e-6f ? glm::dot(glm::normalize(sum), nIn) : 0.0f;
        if (reach > 0.5f) {
            const glm::vec2 mitre = glm::normalize(sum) * (half / reach);
            segment(corner(p, mitre, t, 0), corner(p, -mitre, t, 1));
            continue;
        }
        // Bevel: end the segment square, start the next square, and fill the outer gap with a triangle.
        segment(corner(p, nIn * half, t, 0), corner(p, -nIn * half, t, 1));
        // The gap opens on the side away from the turn: going from (1, 0) to (0, 1) gives a cross
        // product of 1, a left turn, filled on the right.
        const bool turnsLeft = in.x * out.y - in.y * out.x > 0;
        const uint32_t centre = corner(p, glm::vec2(0), t, 0.5f);
        const uint32_t from = turnsLeft ? right : left;
        left = corner(p, nOut * half, t, 0);
        right = corner(p, -nOut * half, t, 1);
        indices.insert(indices.end(), {centre, from, turnsLeft ? right : left});
    }
}

} // namespace Engine
