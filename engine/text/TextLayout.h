#pragma once

#include "engine/core/Color.h"
#include "engine/text/RichText.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Font;

/// What a text is laid out with. Lengths are in the caller's units: the size is the em of the font in them.
struct TextOptions {
    std::shared_ptr<Font> font;
    /// Looked in for glyphs that the font and its own fallbacks lack.
    std::shared_ptr<Font> fallback;
    float size = 1;
    /// The width lines wrap at; 0 or less for lines that only break at line breaks.
    float width = 0;
    TextAlign align = TextAlign::Left;
    /// Times the font's own distance between lines.
    float lineSpacing = 1;
    /// Added to every character's advance.
    float characterSpacing = 0;
    /// GlyphStyle bits that the whole text starts with.
    unsigned style = 0;
    Color color;
    /// Reads tags; otherwise every character shows as it is.
    bool rich = true;
    /// Characters that must not begin a wrapped line: a wrap before one of them moves a character earlier, so that
    /// the character before goes down with it.
    std::u32string noLineStart;
    /// Names the text in log lines: an object's path, for instance.
    std::string label;
};

/// One character of the laid-out text. Tags are not characters; a line break is.
struct TextCharacter {
    char32_t code = 0;
    /// Its place among the code points of the given text.
    int source = 0;
    int line = 0;
    /// The pen on the baseline where it starts.
    glm::vec2 origin{0};
    float advance = 0;
    float size = 0;
    /// Its glyph quad, or -1 when it draws nothing (spaces, line breaks).
    int quad = -1;

    bool Visible() const { return quad >= 0; }
};

struct TextLine {
    int firstCharacter = 0;
    int characterCount = 0;
    /// From the line's start to the end of its last character that isn't a space.
    float width = 0;
    float baseline = 0;
    float ascent = 0;
    float descent = 0;
};

enum class QuadKind : uint8_t {
    Glyph,
    /// The replacement box of a character that no font has.
    Missing,
    /// A filled area: underlines and strike-throughs.
    Solid,
};

/// What draws one character's glyph (or a line through it). Callers may move its corners and change its colour;
/// the glyph is stretched over the corners as they are.
struct TextQuad {
    /// Bottom left, top left, top right, bottom right.
    std::array<glm::vec2, 4> corners{};
    Color color;
    int character = 0;
    QuadKind kind = QuadKind::Glyph;
    /// Its font's place in TextLayout::Fonts().
    uint8_t font = 0;
    uint8_t style = 0;
    uint32_t glyph = 0;
    /// The em it was laid out at.
    float size = 0;
};

/// Lays a text out into lines and a quad per drawn character: for plain labels, rich labels and world text alike.
/// The layout doesn't depend on the pixel scale; glyphs are drawn from the atlas at whatever scale shows them.
/// The block's top left is at the origin, y up, so lines go down from 0. Counts are in characters, not bytes.
class TextLayout {
public:
    /// Invalid UTF-8 shows replacement characters and logs one line.
    void Build(std::string_view text, const TextOptions& options);
    void Build(std::u32string_view text, const TextOptions& options);

    const TextOptions& Options() const { return options; }
    const std::vector<TextCharacter>& Characters() const { return characters; }
    const std::vector<TextLine>& Lines() const { return lines; }
    /// In character order; a character's decorations follow its glyph.
    std::vector<TextQuad>& Quads() { return quads; }
    const std::vector<TextQuad>& Quads() const { return quads; }
    /// The fonts that quads draw from.
    const std::vector<std::shared_ptr<Font>>& Fonts() const { return fonts; }
    /// The widest line and the height of all lines.
    glm::vec2 PreferredSize() const { return preferred; }
    /// The width that alignment used: the wrapping width, or the widest line.
    float BoxWidth() const { return boxWidth; }

    /// Gives the quads the text's colour anew, each under its tags' colour and alpha: for a colour change that
    /// needs no new layout. Moved corners stay.
    void SetColor(const Color& color);
    /// How many quads, from the first, belong to the first `visibleCharacters` characters; all for a negative count.
    size_t QuadsShown(int visibleCharacters) const;

private:
    struct Resolved;

    void Resolve(std::vector<Resolved>& resolved);
    void Place(const std::vector<Resolved>& resolved, const std::vector<std::pair<int, int>>& spans);

    TextOptions options;
    std::vector<StyledCharacter> styled;
    std::vector<TextCharacter> characters;
    std::vector<TextLine> lines;
    std::vector<TextQuad> quads;
    std::vector<std::shared_ptr<Font>> fonts;
    glm::vec2 preferred{0};
    float boxWidth = 0;
};

} // namespace Engine
