#pragma once

#include "engine/core/Asset.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <unordered_map>

namespace Engine {

/// Synthetic styles, drawn from the regular outlines: bits of a glyph's style.
namespace GlyphStyle {
constexpr unsigned Bold = 1;
constexpr unsigned Italic = 2;
} // namespace GlyphStyle

/// Where a glyph's ink lies and how far it moves the pen, in ems, with its style applied.
struct GlyphMetrics {
    float advance = 0;
    /// The ink box around the pen on the baseline, y up.
    glm::vec2 min{0};
    glm::vec2 max{0};

    bool HasInk() const { return max.x > min.x && max.y > min.y; }
};

/// The replacement box drawn for a character that no font has.
constexpr GlyphMetrics MissingGlyphMetrics() {
    return {0.6f, {0.06f, 0.0f}, {0.54f, 0.7f}};
}

/// A font's measures for whole lines, in ems; the descender is a distance below the baseline.
struct FontMetrics {
    float ascender = 0.8f;
    float descender = 0.2f;
    float lineHeight = 1.2f;
    /// The middle of an underline, below the baseline when negative, and its thickness.
    float underlinePosition = -0.1f;
    float underlineThickness = 0.05f;
};

/// An 8-bit coverage bitmap that a glyph is drawn into: rows from the top down, `pitch` bytes apart, starting at
/// the top left of `pixels`.
struct CoverageTarget {
    std::span<uint8_t> pixels;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

/// A scalable font file opened for measuring and drawing its glyphs: a pack asset or a named system file. Its
/// glyphs are measured unhinted, so that text lays out alike at every pixel scale. Used on the main thread.
class Font final : public Asset {
public:
    /// Opens a TrueType or OpenType file; null with the reason in `error` when it can't be read or is not
    /// scalable. Touches nothing shared, so it may run on a worker thread.
    static std::shared_ptr<Font> Open(const std::filesystem::path& file, std::string& error);
    Font();
    ~Font() override;

    const std::string& FamilyName() const { return family; }
    std::string Label() const override;
    const FontMetrics& Metrics() const { return metrics; }
    /// The glyph of a code point, or 0 when the font has none.
    uint32_t GlyphIndex(char32_t code) const;
    const GlyphMetrics& Measure(uint32_t glyph, unsigned style);
    /// Draws the coverage of a glyph at `pixelsPerEm`, its ink box's lower left corner at `corner` pixels from the
    /// target's lower left. False when the glyph has no outline to draw.
    bool Rasterise(uint32_t glyph, unsigned style, float pixelsPerEm, glm::vec2 corner, const CoverageTarget& target);

    /// Where glyphs that this font lacks are looked for next. A fallback that would lead back here is refused.
    const std::shared_ptr<Font>& Fallback() const { return fallback; }
    void SetFallback(std::shared_ptr<Font> value);
    /// True the first time a code point is found missing from this font and its fallbacks, so that each is logged
    /// once.
    bool NoteMissing(char32_t code) { return missing.insert(code).second; }

private:
    struct Face;
    /// Loads a glyph's outline in font units with its style applied; false when it has none.
    bool LoadStyled(uint32_t glyph, unsigned style);

    std::unique_ptr<Face> face;
    std::string family;
    std::string file;
    FontMetrics metrics;
    std::unordered_map<uint64_t, GlyphMetrics> measured;
    std::shared_ptr<Font> fallback;
    std::set<char32_t> missing;
};

} // namespace Engine
