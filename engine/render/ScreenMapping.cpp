/*
 * Converts points between window points, display pixels and the fixed screen, using a scale and
 * offset worked out once; both window conversions go through pixels.
 */
#include "engine/render/ScreenMapping.h"

#include <algorithm>

namespace Engine {

ScreenMapping::ScreenMapping(glm::vec2 screenSize, glm::vec2 windowSize, glm::vec2 pixelSize)
    : screen(glm::max(screenSize, glm::vec2(1))),
      window(glm::max(windowSize, glm::vec2(1))),
      pixels(glm::max(pixelSize, glm::vec2(1))) {
    // The tighter side decides: a 3840x2160 screen in 1920x1200 pixels gets min(0.5, 0.556) = 0.5
    // and an offset of (0, 60).
    scale = std::min(pixels.x / screen.x, pixels.y / screen.y);
    offset = (pixels - screen * scale) * 0.5f;
}

glm::vec2 ScreenMapping::ScreenToPixels(glm::vec2 point) const {
    return {offset.x + point.x * scale, offset.y + (screen.y - point.y) * scale};
}

glm::vec2 ScreenMapping::PixelsToScreen(glm::vec2 pixel) const {
    return {(pixel.x - offset.x) / scale, screen.y - (pixel.y - offset.y) / scale};
}

glm::vec2 ScreenMapping::WindowToScreen(glm::vec2 windowPoint) const {
    return PixelsToScreen(windowPoint * (pixels / window));
}

glm::vec2 ScreenMapping::ScreenToWindow(glm::vec2 screenPoint) const {
    return ScreenToPixels(screenPoint) * (window / pixels);
}

} // namespace Engine
