#pragma once

#include <glm/glm.hpp>

namespace OrlimGame {

/// An axis-aligned rectangle: a corner and a size, with its edges derived. Setting an edge keeps the opposite one,
/// so setting xMin changes the width.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    void SetXMin(float value) {
        float keep = XMax();
        x = value;
        width = keep - value;
    }
    void SetYMin(float value) {
        float keep = YMax();
        y = value;
        height = keep - value;
    }
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }

    bool operator==(const Rect&) const = default;
};

} // namespace OrlimGame
