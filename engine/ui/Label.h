#pragma once

#include "engine/text/GlyphMesh.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace Engine {

class Font;

/// Text of the interface, plain or rich, laid out in its rectangle: wrapped at its width or not, aligned across and
/// up and down, typed out a character at a time, with quads that effects may move. Lengths are canvas units. Its
/// glyphs are drawn at the pixels they cover, so they stay sharp at any scale of the canvas or window.
class Label : public Graphic {
public:
    enum class VerticalAlign { Top, Middle, Bottom };

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    /// Null for the system font of the fonts service.
    const std::shared_ptr<Font>& GetFont() const { return font; }
    void SetFont(std::shared_ptr<Font> value);
    /// The em, in canvas units.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    TextAlign Align() const { return align; }
    void SetAlign(TextAlign value);
    VerticalAlign GetVerticalAlign() const { return verticalAlign; }
    void SetVerticalAlign(VerticalAlign value);
    /// Lines wrap at the rectangle's width; otherwise they break only where the text says.
    bool Wrap() const { return wrap; }
    void SetWrap(bool value);
    /// Reads tags; a plain label shows every character as written.
    bool Rich() const { return rich; }
    void SetRich(bool value);
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);
    float CharacterSpacing() const { return characterSpacing; }
    void SetCharacterSpacing(float value);
    bool Bold() const { return bold; }
    void SetBold(bool value);
    bool Italic() const { return italic; }
    void SetItalic(bool value);
    const std::string& NoLineStart() const { return noLineStart; }
    void SetNoLineStart(std::string value);
    /// Only the first this many characters show; -1 shows all.
    int VisibleCharacters() const { return visibleCharacters; }
    void SetVisibleCharacters(int value);
    /// A rim of the colour, `outlineWidth` canvas units wide, drawn round every glyph so that text reads on any
    /// ground; none while the width or the colour's alpha is 0. It fades with the label's own alpha.
    const Color& OutlineColor() const { return outlineColor; }
    void SetOutlineColor(const Color& value);
    float OutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(float value);

    /// The layout at the rectangle's width, laid out again first when anything changed.
    const TextLayout& Layout();
    /// Characters of the text, tags left out.
    int CharacterCount() { return static_cast<int>(Layout().Characters().size()); }
    /// The quads to move or recolour; the text is drawn with them as left until a property changes.
    std::span<TextQuad> EditQuads();
    /// Where the layout's origin (its block's top left) lies in the rectangle's space.
    glm::vec2 LayoutOrigin();
    /// Draws a text cursor before the character at `index` (the text's length for after the last), or none for -1.
    void SetCaret(int index, const Color& caretColor);

    void Append(DrawSink& sink, const glm::vec4& rect, float alpha) override;
    /// The width of the longest line unwrapped, and the height of all lines at the rectangle's width.
    glm::vec2 PreferredSize() override;

    static void Describe(TypeBuilder<Label>& type);

private:
    void Relayout();
    TextOptions Options(float width) const;
    float Width() const;
    void DrawCaret(DrawSink& sink);
    void DrawOutline(DrawSink& sink, std::span<const TextQuad> quads, float alpha);

    std::string text;
    std::shared_ptr<Font> font;
    float fontSize = 36;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool wrap = true;
    bool rich = true;
    float lineSpacing = 1;
    float characterSpacing = 0;
    bool bold = false;
    bool italic = false;
    std::string noLineStart;
    int visibleCharacters = -1;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;

    TextLayout layout;
    std::vector<TextQuad> outlineQuads;
    TextLayout measure;
    GlyphMesh mesh;
    float laidOutWidth = -1;
    bool stale = true;
    bool measureStale = true;
    bool edited = false;
    Color applied{-1, -1, -1, -1};
    int caret = -1;
    Color caretColor;
    bool reportedNoFonts = false;
    bool reportedSize = false;
};

inline auto DescribeEnum(Label::VerticalAlign) {
    return std::array{std::pair{"top", Label::VerticalAlign::Top}, std::pair{"middle", Label::VerticalAlign::Middle},
                      std::pair{"bottom", Label::VerticalAlign::Bottom}};
}

} // namespace Engine
