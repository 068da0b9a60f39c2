#pragma once

#include <glm/glm.hpp>

namespace Engine {

/// Where the game's fixed screen sits in the window: scaled as large as it fits, centred, with bars on the spare
/// sides. Screen coordinates are design pixels from the lower left, y up; window points and pixels run from the top
/// left, y down. A window point becomes pixels on a high-density display.
class ScreenMapping {
public:
    ScreenMapping() = default;
    /// `windowSize` in points, `pixelSize` in the display's pixels.
    ScreenMapping(glm::vec2 screenSize, glm::vec2 windowSize, glm::vec2 pixelSize);

    glm::vec2 ScreenSize() const { return screen; }
    glm::vec2 PixelSize() const { return pixels; }
    /// Display pixels per screen pixel.
    float Scale() const { return scale; }
    /// The box the screen fills, in display pixels from the window's top left: x, y, width, height.
    glm::vec4 Box() const { return {offset, screen * scale}; }

    /// A window point as a screen point; outside 0..ScreenSize() when it lies on a bar.
    glm::vec2 WindowToScreen(glm::vec2 windowPoint) const;
    glm::vec2 ScreenToWindow(glm::vec2 screenPoint) const;
    /// A screen point in display pixels, where drawing puts it.
    glm::vec2 ScreenToPixels(glm::vec2 screenPoint) const;
    glm::vec2 PixelsToScreen(glm::vec2 pixel) const;

private:
    glm::vec2 screen{1};
    glm::vec2 window{1};
    glm::vec2 pixels{1};
    glm::vec2 offset{0};
    float scale = 1;
};

} // namespace Engine
