#pragma once

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"
#include "engine/text/GlyphMesh.h"
#include "engine/text/TextLayout.h"

#include <glm/glm.hpp>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Font;

/// Text drawn in the world at its object's place, by every camera that shows its layer: plain or rich, wrapped,
/// aligned, typed out a character at a time, with quads that effects may move. Lengths are world units.
class WorldText : public Drawable {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    /// Null for the system font that the fonts service opens; a font of its own falls back to that one.
    const std::shared_ptr<Font>& GetFont() const { return font; }
    void SetFont(std::shared_ptr<Font> value);
    /// The em, in world units.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    /// Tags' colours take its place, and its alpha multiplies theirs. Changing it recolours without a new layout.
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value);
    /// Lines wrap at this width; 0 for no wrapping.
    float Width() const { return width; }
    void SetWidth(float value);
    TextAlign Align() const { return align; }
    void SetAlign(TextAlign value);
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);
    float CharacterSpacing() const { return characterSpacing; }
    void SetCharacterSpacing(float value);
    bool Bold() const { return bold; }
    void SetBold(bool value);
    bool Italic() const { return italic; }
    void SetItalic(bool value);
    bool Rich() const { return rich; }
    void SetRich(bool value);
    /// Characters that must not begin a wrapped line.
    const std::string& NoLineStart() const { return noLineStart; }
    void SetNoLineStart(std::string value);
    /// The point of the text's block at the object's place: (0, 0) its lower left, (1, 1) its upper right.
    glm::vec2 Pivot() const { return pivot; }
    void SetPivot(glm::vec2 value);
    /// Only the first this many characters show; -1 shows all.
    int VisibleCharacters() const { return visibleCharacters; }
    void SetVisibleCharacters(int value);

    /// The layout as it stands, laid out again first when a property changed.
    const TextLayout& Layout();
    glm::vec2 PreferredSize() { return Layout().PreferredSize(); }
    /// The quads to move or recolour; the text is drawn again with them as they are left. A change of any
    /// property but the colour lays the text out again and puts them back.
    std::span<TextQuad> EditQuads();
    /// Lays the text out again now, putting moved quads back.
    void Rebuild();
    /// Where the layout's origin lies in the object's space.
    glm::vec2 LayoutOrigin();

    DrawBounds Bounds() override;
    void Append(DrawSink& sink) override;

    static void Describe(TypeBuilder<WorldText>& type);

protected:
    void OnEnable() override;

private:
    void Relayout();
    void LayOut();

    std::string text;
    std::shared_ptr<Font> font;
    float fontSize = 0.36f;
    Color color;
    float width = 0;
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1;
    float characterSpacing = 0;
    bool bold = false;
    bool italic = false;
    bool rich = true;
    std::string noLineStart;
    glm::vec2 pivot{0.5f, 0.5f};
    int visibleCharacters = -1;

    TextLayout layout;
    GlyphMesh mesh;
    std::u32string decoded;
    bool stale = true;
    bool textChecked = false;
    bool reportedNoFonts = false;
};

} // namespace Engine
