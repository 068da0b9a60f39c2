#pragma once

#include <glm/glm.hpp>

namespace Engine {

class DrawSink;

/// Puts the pieces of a picture on whole pixels of the target, so that pieces that share an edge meet without a
/// gap or an overlap and outlines stay crisp. Each piece covers the pixels between its edges rounded, with its
/// lower edge a 64th of a pixel and its upper edge two 64ths past them, so that the float error of mapping units to
/// pixels moves no edge across a pixel centre: the renderer fills the pixels whose centres a piece covers. A turned
/// or flattened target leaves pieces as they are.
class PixelGrid {
public:
    explicit PixelGrid(const DrawSink& sink);

    /// The piece from `low` to `high`, corners in the sink's units, moved onto the grid; false, with the corners
    /// left alone, when it covers no whole pixel on an axis and so shows nothing.
    bool Snap(glm::vec2& low, glm::vec2& high) const;

private:
    bool snaps = false;
    glm::vec2 scale{1};
    glm::vec2 offset{0};
};

} // namespace Engine
