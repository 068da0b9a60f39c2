#include "engine/text/TextMesh.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <cmath>

namespace Engine {

namespace {

/// Pixels per unit of a mapping, the geometric mean of its two axes'.
float ScaleOf(const glm::mat4& toPixels) {
    const glm::mat2 linear(toPixels);
    return std::sqrt(std::abs(glm::determinant(linear)));
}

} // namespace

void TextMesh::Build(GlyphAtlas& atlas, const TextLayout& layout, std::span<const TextQuad> quads,
                     const glm::mat4& toPixels) {
    const float scale = ScaleOf(toPixels);
    // When the atlas empties itself midway, the glyphs found before are gone: once more finds them all again.
    if (!Fill(atlas, layout, quads, scale, &toPixels)) {
        Fill(atlas, layout, quads, scale, &toPixels);
    }
    Group(atlas);
}

void TextMesh::Build(GlyphAtlas& atlas, const TextLayout& layout, std::span<const TextQuad> quads,
                     float pixelsPerUnit) {
    if (!Fill(atlas, layout, quads, pixelsPerUnit, nullptr)) {
        Fill(atlas, layout, quads, pixelsPerUnit, nullptr);
    }
    Group(atlas);
}

void TextMesh::Group(GlyphAtlas& atlas) { // Runs of quads on one page; a quad that draws nothing ends a run, so that
                                          // each stays contiguous.
    batches.clear();
    int current = -1;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] != current || pages[i] < 0) {
            current = pages[i];
            if (current >= 0) {
                batches.push_back({nullptr, i, 0});
            }
        }
        if (current >= 0) {
            ++batches.back().quadCount;
        }
    }
    // The textures come last, holding every glyph found above.
    for (TextBatch& batch : batches) {
        batch.texture = atlas.PageTexture(pages[batch.firstQuad]);
    }
}

bool TextMesh::Fill(GlyphAtlas& atlas, const TextLayout& layout, std::span<const TextQuad> quads, float pixelsPerUnit,
                    const glm::mat4* toPixels) {
    const uint64_t generation = atlas.Generation();
    vertices.clear();
    pages.clear();
    const glm::mat2 linear = toPixels ? glm::mat2(*toPixels) : glm::mat2(1);
    const float determinant = glm::determinant(linear);
    const bool snaps = toPixels && std::abs(determinant) > 1e-12f && std::isfinite(determinant);
    const glm::mat2 back = snaps ? glm::inverse(linear) : glm::mat2(0);
    for (const TextQuad& quad : quads) {
        const AtlasGlyph glyph = atlas.Find(layout, quad, pixelsPerUnit);
        pages.push_back(glyph.page);
        glm::vec2 shift(0);
        if (snaps && quad.kind != QuadKind::Solid) {
            const glm::vec2 pixel = glm::vec2(*toPixels * glm::vec4(quad.corners[0], 0, 1));
            if (std::isfinite(pixel.x) && std::isfinite(pixel.y)) {
                shift = back * (glm::round(pixel) - pixel);
            }
        }
        const glm::vec2 uvs[4] = {
            glyph.uvAtMin, {glyph.uvAtMin.x, glyph.uvAtMax.y}, glyph.uvAtMax, {glyph.uvAtMax.x, glyph.uvAtMin.y}};
        for (int corner = 0; corner < 4; ++corner) {
            vertices.push_back({quad.corners[static_cast<size_t>(corner)] + shift, uvs[corner], quad.color});
        }
    }
    return atlas.Generation() == generation;
}

} // namespace Engine
