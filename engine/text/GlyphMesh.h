#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawSink.h"

#include <glm/glm.hpp>

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class DrawSink;
class GlyphAtlas;
class Texture;
class TextLayout;
struct TextQuad;

struct TextVertex {
    glm::vec2 position{0};
    glm::vec2 uv{0};
    Color color;
};

/// Quads that draw from one atlas page, in order.
struct TextBatch {
    std::shared_ptr<Texture> texture;
    size_t firstQuad = 0;
    size_t quadCount = 0;
};

/// The vertices that draw a layout's quads from the glyph atlas, four a quad in the quads' corner order, for any
/// drawing code: world text, interface labels. Its buffers are kept from one build to the next.
class GlyphMesh {
public:
    /// `toPixels` maps the layout's units to the pixels they are drawn to; glyphs are taken from the atlas at that
    /// scale. Each glyph quad moves by less than a pixel so that its corner lands on a whole pixel, which keeps it
    /// sharp; lines through text don't move. Positions stay in the layout's units.
    void Build(GlyphAtlas& atlas, const TextLayout& layout, std::span<const TextQuad> quads, const glm::mat4& toPixels);
    /// The same without the pixel grid, so without the moves: for drawing code that knows only the scale.
    void Build(GlyphAtlas& atlas, const TextLayout& layout, std::span<const TextQuad> quads, float pixelsPerUnit);

    /// Builds the quads for the sink's current space and appends them to it: unmoved glyphs as rectangles, which
    /// every renderer copies texel for pixel, moved ones as triangles. For any drawer or screen layer.
    void Draw(DrawSink& sink, GlyphAtlas& atlas, const TextLayout& layout, std::span<const TextQuad> quads);

    const std::vector<TextVertex>& Vertices() const { return vertices; }
    const std::vector<TextBatch>& Batches() const { return batches; }

private:
    bool Fill(GlyphAtlas& atlas, const TextLayout& layout, std::span<const TextQuad> quads, float pixelsPerUnit,
              const glm::mat4* toPixels);
    void Group(GlyphAtlas& atlas);

    std::vector<TextVertex> vertices;
    std::vector<DrawVertex> triangles;
    std::vector<uint32_t> indices;
    std::vector<TextBatch> batches;
    std::vector<int> pages;
};

} // namespace Engine
