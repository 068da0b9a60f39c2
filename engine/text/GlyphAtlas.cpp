/*
 * Finds the place of each text quad's glyph in a set of pages, drawing the glyph on first use. A
 * miss is measured, given room by Allocate and rasterised into a page's coverage, which
 * PageTexture later copies into a texture. When no page has room and no more may be added,
 * everything is dropped and the generation moves, so places must be looked up again once it has
 * changed.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Empty texels around each glyph, so that filtering never reads a neighbour.
constexpr int padding = 1;
/// A shelf takes bitmaps up to this much shorter than itself.
constexpr float shelfSlack = 1.4f;
constexpr int solidSide = 4;

} // namespace

// Packs bitmaps side by side on shelves stacked from the top; `top` is the first row that no shelf
// has taken. Room is given back only with the whole page. Coverage starts at zero, so the texels
// around a glyph need no clearing.
struct GlyphAtlas::Page {
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };

    std::vector<uint8_t> coverage = std::vector<uint8_t>(static_cast<size_t>(pageSide) * pageSide);
    std::vector<Shelf> shelves;
    int top = 0;
    bool changed = true;
    std::shared_ptr<Texture> texture;

    /// The top left of a free area, or nothing.
    std::optional<glm::ivec2> Place(int width, int height) {
        for (Shelf& shelf : shelves) {
            // A bitmap 20 high takes a shelf of 20 to 30 rows; taller shelves are passed over, so
            // that small glyphs don't waste their rows.
            if (shelf.height >= height && shelf.height <= height * shelfSlack + 2 && shelf.x + width <= pageSide) {
                glm::ivec2 at(shelf.x, shelf.y);
                shelf.x += width;
                return at;
            }
        }
        if (top + height > pageSide || width > pageSide) {
            return std::nullopt;
        }
        shelves.push_back({top, height, width});
        top += height;
        return glm::ivec2(0, shelves.back().y);
    }
};

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    // Find keeps sizes to 64 million 64ths, below 2 to the 28th, so glyph, style and size start in
    // separate bits. The mixing then carries high bits into the low ones.
    uint64_t mixed = (static_cast<uint64_t>(key.glyph) << 32) ^ (static_cast<uint64_t>(key.style) << 28) ^
                     static_cast<uint32_t>(key.pixelsPerEm64);
    mixed ^= mixed >> 33;
    mixed *= 0xff51afd7ed558ccdull;
    mixed ^= mixed >> 33;
    return static_cast<size_t>(mixed);
}

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Reset() {
    pages.clear();
    // Tables of living fonts are emptied in place, because Find holds on to one while Draw may
    // lead here. Textures already handed out live on with their holders.
    std::erase_if(byFont, [](const auto& entry) { return entry.first.expired(); });
    for (auto& entry : byFont) {
        entry.second.clear();
    }
    missingBoxes.clear();
    solid = {};
    ++generation;
}

glm::ivec3 GlyphAtlas::Allocate(int width, int height) {
    for (size_t i = 0; i < pages.size(); ++i) {
        if (auto at = pages[i]->Place(width, height)) {
            return {*at, static_cast<int>(i)};
        }
    }
    // Reached only when no page has room. The fresh page below takes any bitmap up to its own
    // size, so -1 means a side over 1024.
    if (pages.size() >= maximumPages) {
        Reset();
    }
    pages.push_back(std::make_unique<Page>());
    if (auto at = pages.back()->Place(width, height)) {
        return {*at, static_cast<int>(pages.size() - 1)};
    }
    return {0, 0, -1};
}

AtlasGlyph GlyphAtlas::Solid() {
    if (solid.Found()) {
        return solid;
    }
    const glm::ivec3 at = Allocate(solidSide, solidSide);
    if (at.z < 0) {
        return {};
    }
    Page& page = *pages[static_cast<size_t>(at.z)];
    for (int y = 0; y < solidSide; ++y) {
        std::fill_n(&page.coverage[static_cast<size_t>(at.y + y) * pageSide + static_cast<size_t>(at.x)], solidSide,
                    uint8_t{255});
    }
    page.changed = true;
    // Every texel that filtering reads around the middle is full, so the whole quad is.
    const glm::vec2 middle = (glm::vec2(at.x, at.y) + solidSide / 2.0f) / static_cast<float>(pageSide);
    solid = {at.z, middle, middle};
    return solid;
}

AtlasGlyph GlyphAtlas::Find(const TextLayout& layout, const TextQuad& quad, float pixelsPerUnit) {
    if (quad.kind == QuadKind::Solid) {
        return Solid();
    }
    const float pixelsPerEm = quad.size * pixelsPerUnit;
    // The upper limit keeps the key in range, as a million pixels times 64 fits in 32 bits. NaN
    // and infinity are turned away before rounding.
    if (!std::isfinite(pixelsPerEm) || pixelsPerEm < 0.5f || pixelsPerEm > 1e6f) {
        return {};
    }
    const Key key{quad.kind == QuadKind::Missing ? 0u : quad.glyph, quad.style,
                  static_cast<int32_t>(std::lround(pixelsPerEm * 64.0f))};
    if (quad.kind == QuadKind::Missing) {
        auto found = missingBoxes.find(key);
        // The assignment runs Draw before it looks up the slot, which matters because Draw may
        // empty this very table.
        return found != missingBoxes.end() ? found->second : (missingBoxes[key] = Draw(nullptr, key, pixelsPerEm));
    }
    if (quad.font >= layout.Fonts().size() || !layout.Fonts()[quad.font]) {
        return {};
    }
    const std::shared_ptr<Font>& font = layout.Fonts()[quad.font];
    // Fonts are compared by ownership, and the weak key keeps the control block, so a new font
    // can't pass for a dead one at the same address.
    auto table = byFont.find(font);
    if (table == byFont.end()) {
        table = byFont.emplace(std::weak_ptr<Font>(font), GlyphTable{}).first;
    }
    if (auto found = table->second.find(key); found != table->second.end()) {
        return found->second;
    }
    // Emptying the atlas to make room clears the table but keeps it, since its font lives.
    AtlasGlyph drawn = Draw(font.get(), key, pixelsPerEm);
    // Blank glyphs are stored too, with page -1, so a space goes through Draw only once per size.
    table->second[key] = drawn;
    return drawn;
}

AtlasGlyph GlyphAtlas::Draw(Font* font, const Key& key, float pixelsPerEm) {
    const GlyphMetrics metrics = font ? font->Measure(key.glyph, key.style) : MissingGlyphMetrics();
    if (!metrics.HasInk()) {
        return {};
    }
    const glm::vec2 ems = metrics.max - metrics.min;
    // A glyph too large for a page is drawn smaller; its quad stretches it.
    const float scale = std::min(pixelsPerEm, static_cast<float>(largestGlyph) / std::max(ems.x, ems.y));
    const glm::vec2 ink = ems * scale;
    // Ink 10.3 texels wide takes 11 whole ones and 2 of padding, 13 in all.
    const int width = static_cast<int>(std::ceil(ink.x)) + 2 * padding;
    const int height = static_cast<int>(std::ceil(ink.y)) + 2 * padding;
    const glm::ivec3 at = Allocate(width, height);
    if (at.z < 0) {
        return {};
    }
    Page& page = *pages[static_cast<size_t>(at.z)];
    const std::span<uint8_t> area =
        std::span(page.coverage).subspan(static_cast<size_t>(at.y) * pageSide + static_cast<size_t>(at.x));
    if (font) {
        font->Rasterise(key.glyph, key.style, scale, glm::vec2(padding), {area, width, height, pageSide});
    } else {
        // The replacement box: a frame a sixteenth of an em thick, at least a pixel.
        const int border = std::max(1, static_cast<int>(std::lround(pixelsPerEm / 16)));
        const int right = padding + std::max(1, static_cast<int>(std::lround(ink.x)));
        const int bottom = padding + std::max(1, static_cast<int>(std::lround(ink.y)));
        for (int y = padding; y < bottom; ++y) {
            for (int x = padding; x < right; ++x) {
                const bool edge =
                    x < padding + border || x >= right - border || y < padding + border || y >= bottom - border;
                area[static_cast<size_t>(y) * pageSide + static_cast<size_t>(x)] = edge ? 255 : 0;
            }
        }
    }
    page.changed = true;
    const float side = static_cast<float>(pageSide);
    const float left = static_cast<float>(at.x + padding);
    const float bottom = static_cast<float>(at.y + height - padding);
    const glm::vec2 texels = glm::ceil(ink);
    // Rows run down, so the bottom edge has the larger coordinate. Ink 10.3 wide over 11 texels
    // gives a reach of about 1.07; the tiny minimum prevents a division by zero.
    return {at.z, glm::vec2(left, bottom) / side, glm::vec2(left + texels.x, bottom - texels.y) / side,
            texels / glm::max(ink, glm::vec2(1e-6f))};
}

std::shared_ptr<Texture> GlyphAtlas::PageTexture(int index) {
    if (index < 0 || index >= PageCount()) {
        return nullptr;
    }
    Page& page = *pages[static_cast<size_t>(index)];
    // A changed page is copied whole, over four million bytes, so textures are best asked for
    // after all glyphs have been found.
    if (page.changed || !page.texture) {
        Image image(pageSide, pageSide);
        for (size_t i = 0; i < page.coverage.size(); ++i) {
            image.pixels[i * 4] = 255;
            image.pixels[i * 4 + 1] = 255;
            image.pixels[i * 4 + 2] = 255;
            image.pixels[i * 4 + 3] = page.coverage[i];
        }
        page.texture = Texture::FromImage(std::move(image));
        page.changed = false;
    }
    return page.texture;
}

const std::vector<uint8_t>& GlyphAtlas::PageCoverage(int index) const {
    // An index outside the pages throws, and so does a negative one, which turns into a huge
    // number.
    return pages.at(static_cast<size_t>(index))->coverage;
}

} // namespace Engine
