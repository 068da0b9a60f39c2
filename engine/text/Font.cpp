/*
 * Opens font files through FreeType and turns their glyph outlines into measures in ems and 8-bit
 * coverage. Measuring and drawing both load the styled outline into the face's one glyph slot,
 * where the next load replaces it, so an outline must be used before another is loaded. Measures
 * are cached by glyph and style; coverage is drawn anew on each call.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_BITMAP_H
#include FT_OUTLINE_H

#include <cmath>

namespace Engine {

/// The library and face of one font. Each font has a library of its own, so that fonts opened on the worker
/// thread share nothing.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float unitsPerEm = 1000;

    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        // The face goes before its library, because FT_Done_FreeType also frees the faces still
        // open in it and this one would then be freed twice.
        if (face) {
            FT_Done_Face(face);
        }
        if (library) {
            FT_Done_FreeType(library);
        }
    }
};

namespace {

constexpr FT_Int32 outlineLoad = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
/// The slant of synthetic italics: x moves by this much of y.
constexpr float italicSlant = 0.2f;
/// How much synthetic bold widens the strokes, in ems.
constexpr float boldStrength = 1.0f / 28.0f;

std::string Reason(FT_Error code) {
    switch (code) {
    case FT_Err_Cannot_Open_Resource: return "the file can't be opened";
    case FT_Err_Unknown_File_Format: return "not a font file";
    case FT_Err_Invalid_File_Format: return "a damaged font file";
    default: break;
    }
    const char* text = FT_Error_String(code);
    return text ? text : fmt::format("the font library's error {}", code);
}

// FreeType matrices hold 16.16 fixed point: 0.2 becomes 13107 and 1 becomes 65536.
FT_Fixed ToFixed(float value) {
    return static_cast<FT_Fixed>(std::lround(value * 65536.0f));
}

} // namespace

Font::Font() = default;
Font::~Font() = default;

std::shared_ptr<Font> Font::Open(const std::filesystem::path& path, std::string& error) {
    auto face = std::make_unique<Face>();
    if (FT_Error failed = FT_Init_FreeType(&face->library)) {
        error = "can't start the font library: " + Reason(failed);
        return nullptr;
    }
    if (FT_Error failed = FT_New_Face(face->library, path.c_str(), 0, &face->face)) {
        error = Reason(failed);
        return nullptr;
    }
    FT_Face ft = face->face;
    // Measures are divided by the units per em, so a face with zero can't be let through.
    if (!FT_IS_SCALABLE(ft) || ft->units_per_EM == 0) {
        error = "not a scalable font";
        return nullptr;
    }
    if (FT_Select_Charmap(ft, FT_ENCODING_UNICODE) != 0) {
        error = "the font has no Unicode character map";
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    face->unitsPerEm = static_cast<float>(ft->units_per_EM);
    const float em = face->unitsPerEm;
    font->family = ft->family_name ? ft->family_name : path.stem().string();
    font->file = path.string();
    // Unusable values leave the defaults standing. With 1000 units per em, an ascender of 900, a
    // descender of -300 and a height of 1100 give 0.9, 0.3 and a line height raised to 1.2.
    if (ft->ascender > 0 && ft->ascender - ft->descender > 0) {
        font->metrics.ascender = static_cast<float>(ft->ascender) / em;
        font->metrics.descender = static_cast<float>(-ft->descender) / em;
        font->metrics.lineHeight =
            std::max(static_cast<float>(ft->height) / em, font->metrics.ascender + font->metrics.descender);
    }
    if (ft->underline_thickness > 0) {
        font->metrics.underlinePosition = static_cast<float>(ft->underline_position) / em;
        font->metrics.underlineThickness = static_cast<float>(ft->underline_thickness) / em;
    }
    font->face = std::move(face);
    return font;
}

std::string Font::Label() const {
    return Path().empty() ? file : Path();
}

uint32_t Font::GlyphIndex(char32_t code) const {
    return face ? FT_Get_Char_Index(face->face, code) : 0;
}

bool Font::LoadStyled(uint32_t glyph, unsigned style) {
    FT_Face ft = face->face;
    if (FT_Load_Glyph(ft, glyph, outlineLoad) != 0 || ft->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return false;
    }
    FT_Outline& outline = ft->glyph->outline;
    if (style & GlyphStyle::Bold) {
        // With 1000 units per em the strokes grow by 36 units. Bold comes before the slant, so
        // that the widened outline is slanted as a whole.
        const auto strength = static_cast<FT_Pos>(std::lround(face->unitsPerEm * boldStrength));
        FT_Outline_EmboldenXY(&outline, strength, strength);
    }
    if (style & GlyphStyle::Italic) {
        FT_Matrix shear{ToFixed(1), ToFixed(italicSlant), 0, ToFixed(1)};
        FT_Outline_Transform(&outline, &shear);
    }
    return true;
}

const GlyphMetrics& Font::Measure(uint32_t glyph, unsigned style) {
    // The style fills the two low bits, so glyph 5 in bold italic gets the key 23. A glyph that
    // fails to load keeps its empty entry and isn't tried again.
    const uint64_t key = (static_cast<uint64_t>(glyph) << 2) | (style & 3u);
    auto [found, added] = measured.try_emplace(key);
    if (!added || !face) {
        return found->second;
    }
    GlyphMetrics& metrics = found->second;
    FT_Face ft = face->face;
    const float em = face->unitsPerEm;
    if (!LoadStyled(glyph, style)) {
        return metrics;
    }
    metrics.advance = static_cast<float>(ft->glyph->metrics.horiAdvance) / em;
    if (style & GlyphStyle::Bold) {
        metrics.advance += boldStrength;
    }
    // A blank such as a space has no points; its box stays empty and HasInk is false.
    if (ft->glyph->outline.n_points > 0) {
        FT_BBox box;
        FT_Outline_Get_BBox(&ft->glyph->outline, &box);
        metrics.min = glm::vec2(static_cast<float>(box.xMin), static_cast<float>(box.yMin)) / em;
        metrics.max = glm::vec2(static_cast<float>(box.xMax), static_cast<float>(box.yMax)) / em;
    }
    return metrics;
}

bool Font::Rasterise(uint32_t glyph, unsigned style, float pixelsPerEm, glm::vec2 corner,
                     const CoverageTarget& target) {
    // The last row needs only its width, not a full pitch: 10 by 5 pixels at a pitch of 1024 take
    // 4106 bytes.
    const bool fits = target.width > 0 && target.height > 0 && target.pitch >= target.width &&
                      target.pixels.size() >=
                          static_cast<size_t>(target.pitch) * (target.height - 1) + static_cast<size_t>(target.width);
    if (!face || !fits || !(pixelsPerEm > 0)) {
        return false;
    }
    // Cached measures load nothing, and the transforms below alter the slot's outline in place, so
    // it is loaded afresh each time.
    const GlyphMetrics box = Measure(glyph, style);
    if (!box.HasInk() || !LoadStyled(glyph, style)) {
        return false;
    }
    FT_Outline& outline = face->face->glyph->outline;
    // From font units to 26.6 pixels, then the ink box's corner onto `corner`.
    const float scale = pixelsPerEm * 64.0f / face->unitsPerEm;
    FT_Matrix toPixels{ToFixed(scale), 0, 0, ToFixed(scale)};
    FT_Outline_Transform(&outline, &toPixels);
    // At 32 pixels per em, a box starting at 0.06 ems lies 1.92 pixels in; to bring it to 1 the
    // outline moves by -59 64ths.
    const glm::vec2 shift = (corner - box.min * pixelsPerEm) * 64.0f;
    FT_Outline_Translate(&outline, static_cast<FT_Pos>(std::lround(shift.x)),
                         static_cast<FT_Pos>(std::lround(shift.y)));

    FT_Bitmap bitmap;
    FT_Bitmap_Init(&bitmap);
    bitmap.rows = static_cast<unsigned>(target.height);
    bitmap.width = static_cast<unsigned>(target.width);
    bitmap.pitch = target.pitch;
    // FreeType draws straight into the caller's memory, which stays the caller's, and a positive
    // pitch puts the top row first.
    bitmap.buffer = target.pixels.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    return FT_Outline_Get_Bitmap(face->library, &outline, &bitmap) == 0;
}

void Font::SetFallback(std::shared_ptr<Font> value) {
    // Each accepted chain ends in null, so this walk ends too. If B falls back to A, giving B to A
    // is refused, since a ring of shared pointers would never be freed. Null clears the fallback.
    for (const Font* next = value.get(); next; next = next->fallback.get()) {
        if (next == this) {
            Log::Error("{}: a fallback font that leads back to this font is refused", Label());
            return;
        }
    }
    fallback = std::move(value);
}

} // namespace Engine
