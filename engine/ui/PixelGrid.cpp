/*
 * Reads the sink's pixel transform once, then maps each piece to pixels, rounds it, nudges its
 * edges and maps it back. A grid holds only that scale and offset, so it must be made anew when
 * the transform changes.
 */
#include "engine/ui/PixelGrid.h"

#include "engine/render/DrawSink.h"

#include <cmath>

namespace Engine {

PixelGrid::PixelGrid(const DrawSink& sink) {
    const glm::mat4& m = sink.PixelTransform();
    snaps = m[0][1] == 0 && m[1][0] == 0 && m[0][0] != 0 && m[1][1] != 0 && std::isfinite(m[0][0]) &&
            std::isfinite(m[1][1]) && std::isfinite(m[3][0]) && std::isfinite(m[3][1]);
    scale = {m[0][0], m[1][1]};
    offset = {m[3][0], m[3][1]};
}

bool PixelGrid::Snap(glm::vec2& low, glm::vec2& high) const {
    if (!snaps) {
        return true;
    }
    glm::vec2 from = glm::round(scale * low + offset);
    glm::vec2 to = glm::round(scale * high + offset);
    // An overflowed corner can't be rounded usefully, so the piece stays as it is and still counts
    // as shown.
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y)) {
        return true;
    }
    // At scale 1 and offset 0, edges at 10.2 and 10.4 both round to 10, so the piece is dropped.
    if (from.x == to.x || from.y == to.y) {
        return false;
    }
    for (int axis = 0; axis < 2; ++axis) {
        // Pixels may run either way from the units: the nudges go towards more pixels.
        float& least = from[axis] < to[axis] ? from[axis] : to[axis];
        float& most = from[axis] < to[axis] ? to[axis] : from[axis];
        least += 1.0f / 64;
        most += 2.0f / 64;
    }
    // Dividing relies on the constructor having ruled out a scale of 0.
    low = (from - offset) / scale;
    high = (to - offset) / scale;
    return true;
}

} // namespace Engine
