#include "engine/text/GlyphMesh.h"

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

/// Moves a box, its lower left and upper right corners in layout units, by under a pixel so that its edges on the
/// target fall a 64th of a pixel past whole pixels and a size of whole pixels stays whole (and a 64th): renderers
/// that cut positions and sizes to whole pixels and those that sample pixel centres then all copy its texels one
/// for one.
void Snap(const glm::mat4& toPixels, const glm::mat2& back, glm::vec2& low, glm::vec2& high) {
    const glm::vec2 from = glm::vec2(toPixels * glm::vec4(low, 0, 1));
    const glm::vec2 to = glm::vec2(toPixels * glm::vec4(high, 0, 1));
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y)) {
        return;
    }
    const glm::vec2 least = glm::min(from, to);
    glm::vec2 size = glm::abs(to - from);
    const glm::vec2 whole = glm::round(size);
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(size[axis] - whole[axis]) < 0.02f) {
            size[axis] = whole[axis] + 1.0f / 64;
        }
    }
    const glm::vec2 start = glm::round(least) + 1.0f / 64;
    glm::vec2 newFrom, newTo;
    for (int axis = 0; axis < 2; ++axis) {
        const bool forward = from[axis] <= to[axis];
        newFrom[axis] = forward ? start[axis] : start[axis] + size[axis];
        newTo[axis] = forward ? start[axis] + size[axis] : start[axis];
    }
    low += back * (newFrom - from);
    high += back * (newTo - to);
}

} // namespace

void GlyphMesh::Build(GlyphAtlas& atlas, const TextLayout& layout, std::span<const TextQuad> quads,
                      const glm::mat4& toPixels) {
    const float scale = ScaleOf(toPixels);
    // When the atlas empties itself midway, the glyphs found before are gone: once more finds them all again.
    if (!Fill(atlas, layout, quads, scale, &toPixels)) {
        Fill(atlas, layout, quads, scale, &toPixels);
    }
    Group(atlas);
}

void GlyphMesh::Build(GlyphAtlas& atlas, const TextLayout& layout, std::span<const TextQuad> quads,
                      float pixelsPerUnit) {
    if (!Fill(atlas, layout, quads, pixelsPerUnit, nullptr)) {
        Fill(atlas, layout, quads, pixelsPerUnit, nullptr);
    }
    Group(atlas);
}

void GlyphMesh::Draw(DrawSink& sink, GlyphAtlas& atlas, const TextLayout& layout, std::span<const TextQuad> quads) {
    Build(atlas, layout, quads, sink.PixelTransform());
    for (const TextBatch& batch : batches) {
        sink.SetTexture(batch.texture, BlendMode::Alpha);
        triangles.clear();
        indices.clear();
        for (size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const TextVertex* corner = &vertices[quad * 4];
            if (corner[0].position.x == corner[1].position.x && corner[1].position.y == corner[2].position.y &&
                corner[2].position.x == corner[3].position.x && corner[3].position.y == corner[0].position.y) {
                sink.AddQuad({corner[0].position, corner[2].position, corner[0].uv, corner[2].uv}, corner[0].color);
                continue;
            }
            const auto base = static_cast<uint32_t>(triangles.size());
            for (int i = 0; i < 4; ++i) {
                triangles.push_back({glm::vec3(corner[i].position, 0), corner[i].uv, corner[i].color});
            }
            for (uint32_t index : {0u, 1u, 2u, 2u, 3u, 0u}) {
                indices.push_back(base + index);
            }
        }
        if (!indices.empty()) {
            sink.AddTriangles(triangles, indices);
        }
    }
}

void GlyphMesh::Group(GlyphAtlas& atlas) { // Runs of quads on one page; a quad that draws nothing ends a run, so that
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

bool GlyphMesh::Fill(GlyphAtlas& atlas, const TextLayout& layout, std::span<const TextQuad> quads, float pixelsPerUnit,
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
        // The quad stretched from its ink to the whole texels around it: as a rectangle when it is one, so that
        // it stays exactly one, else as a patch over its corners.
        const auto& c = quad.corners;
        const glm::vec2 r = glyph.reach;
        const bool rectangle = c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y;
        glm::vec2 corners[4];
        if (rectangle) {
            glm::vec2 low = c[0];
            glm::vec2 high = c[0] + (c[2] - c[0]) * r;
            if (snaps && quad.kind != QuadKind::Solid) {
                Snap(*toPixels, back, low, high);
            }
            corners[0] = low;
            corners[1] = {low.x, high.y};
            corners[2] = high;
            corners[3] = {high.x, low.y};
        } else {
            auto at = [&](float s, float t) {
                return c[0] + s * (c[3] - c[0]) + t * (c[1] - c[0]) + s * t * (c[2] - c[3] - c[1] + c[0]);
            };
            corners[0] = c[0];
            corners[1] = at(0, r.y);
            corners[2] = at(r.x, r.y);
            corners[3] = at(r.x, 0);
            glm::vec2 low = corners[0], high = corners[2];
            if (snaps && quad.kind != QuadKind::Solid) {
                Snap(*toPixels, back, low, high);
                for (glm::vec2& corner : corners) {
                    corner += low - corners[0];
                }
            }
        }
        const glm::vec2 uvs[4] = {
            glyph.uvAtMin, {glyph.uvAtMin.x, glyph.uvAtMax.y}, glyph.uvAtMax, {glyph.uvAtMax.x, glyph.uvAtMin.y}};
        for (int corner = 0; corner < 4; ++corner) {
            vertices.push_back({corners[corner], uvs[corner], quad.color});
        }
    }
    return atlas.Generation() == generation;
}

} // namespace Engine
