#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class Font;
class Texture;
class TextLayout;
struct TextQuad;

/// Where a quad's glyph lies in the atlas: its page, and the texture coordinates of the bottom left and top right
/// corners of the whole texels around its ink. Its quad covers the ink alone; stretched from its bottom left corner
/// by `reach`, it covers those texels, so that a quad on whole pixels meets whole texels.
struct AtlasGlyph {
    int page = -1;
    glm::vec2 uvAtMin{0};
    glm::vec2 uvAtMax{0};
    glm::vec2 reach{1};

    bool Found() const { return page >= 0; }
};

/// The glyphs that text is drawn from, rasterised on first use at the size they show at and kept in pages of
/// one texture each, cached by font, style, glyph and size. When every page is full it empties itself and starts
/// again, and says so through its generation. Used on the main thread.
class GlyphAtlas {
public:
    static constexpr int pageSide = 1024;
    static constexpr int maximumPages = 8;
    /// Glyphs larger than this many pixels a side are drawn smaller and stretched.
    static constexpr int largestGlyph = 256;

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The glyph of one of `layout`'s quads when a unit of the layout covers `pixelsPerUnit` pixels; nothing for a
    /// glyph too small to see.
    AtlasGlyph Find(const TextLayout& layout, const TextQuad& quad, float pixelsPerUnit);
    /// The texture of a page holding every glyph found so far: a new texture when glyphs were added since the
    /// last call, so that one already handed out keeps what it showed.
    std::shared_ptr<Texture> PageTexture(int page);
    int PageCount() const { return static_cast<int>(pages.size()); }
    /// Moves each time the atlas empties itself; what Find gave before then is no longer valid.
    uint64_t Generation() const { return generation; }
    /// The coverage of a page, a byte a texel, rows from the top.
    const std::vector<uint8_t>& PageCoverage(int page) const;

private:
    struct Page;
    struct Key {
        uint32_t glyph = 0;
        uint32_t style = 0;
        int32_t pixelsPerEm64 = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    using GlyphTable = std::unordered_map<Key, AtlasGlyph, KeyHash>;

    /// Room for a bitmap; the place of its top left texel, or a page of -1 when it can't have any.
    glm::ivec3 Allocate(int width, int height);
    void Reset();
    AtlasGlyph Solid();
    AtlasGlyph Draw(Font* font, const Key& key, float pixelsPerEm);

    std::vector<std::unique_ptr<Page>> pages;
    std::map<std::weak_ptr<Font>, GlyphTable, std::owner_less<>> byFont;
    GlyphTable missingBoxes;
    AtlasGlyph solid;
    uint64_t generation = 1;
};

} // namespace Engine
