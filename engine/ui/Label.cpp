/*
 * Lays text out into quads when they are first needed and draws them with an outline and a caret.
 * Setters that affect the shape of the text mark two layouts stale: the one that is drawn, at the
 * wrapping width, and one that measures the text unwrapped. Setters that affect only drawing just
 * move the version. `Append` then places the finished layout in the rectangle, recolours it if
 * needed, and draws the outline, the glyphs and the caret in that order.
 */
#include "engine/ui/Label.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

// Nothing is built here, so several setters in a row cost one build, at the next call that needs
// the layout.
void Label::Relayout() {
    stale = true;
    measureStale = true;
    Changed();
}

void Label::SetText(std::string value) {
    if (value != text) {
        text = std::move(value);
        Relayout();
    }
}

void Label::SetFont(std::shared_ptr<Font> value) {
    font = std::move(value);
    Relayout();
}

void Label::SetFontSize(float value) {
    if (value != fontSize) {
        fontSize = value;
        Relayout();
    }
}

void Label::SetAlign(TextAlign value) {
    align = value;
    Relayout();
}

// Only `LayoutOrigin` uses this, so the layout itself stays valid.
void Label::SetVerticalAlign(VerticalAlign value) {
    verticalAlign = value;
    Changed();
}

void Label::SetWrap(bool value) {
    wrap = value;
    Relayout();
}

void Label::SetRich(bool value) {
    if (value != rich) {
        rich = value;
        Relayout();
    }
}

void Label::SetLineSpacing(float value) {
    lineSpacing = value;
    Relayout();
}

void Label::SetCharacterSpacing(float value) {
    characterSpacing = value;
    Relayout();
}

void Label::SetOutlineColor(const Color& value) {
    outlineColor = value;
    Changed();
}

void Label::SetOutlineWidth(float value) {
    outlineWidth = value;
    Changed();
}

void Label::SetBold(bool value) {
    bold = value;
    Relayout();
}

void Label::SetItalic(bool value) {
    italic = value;
    Relayout();
}

void Label::SetNoLineStart(std::string value) {
    noLineStart = std::move(value);
    Relayout();
}

// The whole text stays laid out and `Append` merely draws fewer quads, so lines don't reflow while
// text is revealed letter by letter.
void Label::SetVisibleCharacters(int value) {
    if (value != visibleCharacters) {
        visibleCharacters = value;
        Changed();
    }
}

// A negative index hides the caret.
void Label::SetCaret(int index, const Color& color) {
    if (index != caret || color != caretColor) {
        caret = index;
        caretColor = color;
        Changed();
    }
}

// The size can be negative on an axis, and wrapping needs a plain length. Without a rect transform
// the width is 0, the same value that an unwrapped label lays out with.
float Label::Width() const {
    auto rect = Rect();
    return rect ? std::abs(rect->Size().x) : 0;
}

TextOptions Label::Options(float width) const {
    TextOptions options;
    Fonts* fonts = Fonts::OfRunningApplication();
    // The label's own font wins, then the service's default; with neither, the font is null.
    options.font = font ? font : (fonts ? fonts->Default() : nullptr);
    options.fallback = fonts ? fonts->Default() : nullptr;
    options.size = fontSize;
    options.width = width;
    options.align = align;
    options.lineSpacing = lineSpacing;
    options.characterSpacing = characterSpacing;
    options.style = (bold ? GlyphStyle::Bold : 0u) | (italic ? GlyphStyle::Italic : 0u);
    // The authored colour without tint or alpha; `Append` puts those onto the finished quads.
    options.color = GetColor();
    options.rich = rich;
    options.noLineStart = DecodeUtf8(noLineStart);
    options.label = OwnerRef() ? Owner().Path() : std::string("a label");
    return options;
}

const TextLayout& Label::Layout() {
    // An unwrapped label passes 0 here, so resizing its rectangle never causes a rebuild; a
    // wrapped one rebuilds when its width changes.
    const float width = wrap ? Width() : 0;
    if (stale || width != laidOutWidth) {
        if (!(fontSize > 0 && std::isfinite(fontSize))) {
            // A size that shows nothing lays out nothing, so that the atlas is never asked for such glyphs.
            if (!reportedSize) {
                reportedSize = true;
                Log::Error("{}: a label can't be set at size {}", OwnerRef() ? Owner().Path() : Object::Label(),
                           fontSize);
            }
            layout.Build(std::string_view(), Options(width));
            laidOutWidth = width;
            stale = false;
            return layout;
        }
        layout.Build(text, Options(width));
        laidOutWidth = width;
        stale = false;
        // A build replaces the quads, so changes made through `EditQuads` are gone from here on.
        edited = false;
        // Records the colour that `Options` built with, so `Append` recolours only when tint or
        // alpha make it differ.
        applied = GetColor();
    }
    return layout;
}

// Lays out first, so that the caller edits current quads. The span is good only until the next
// build, and later writes through it don't move the version, so call this again for each round of
// edits.
std::span<TextQuad> Label::EditQuads() {
    Layout();
    edited = true;
    Changed();
    return layout.Quads();
}

glm::vec2 Label::PreferredSize() {
    if (measureStale) {
        measure.Build(fontSize > 0 && std::isfinite(fontSize) ? std::string_view(text) : std::string_view(),
                      Options(0));
        measureStale = false;
    }
    // The width is that of the unwrapped text and the height that of the text as wrapped now. Text
    // 300 wide in a rectangle of 200 still asks for 300, with the height of its wrapped lines, so
    // the wish for width doesn't depend on the width already given.
    return {measure.PreferredSize().x, Layout().PreferredSize().y};
}

glm::vec2 Label::LayoutOrigin() {
    auto rect = Rect();
    const glm::vec4 r = rect ? rect->Rect() : glm::vec4(0);
    const TextLayout& laidOut = Layout();
    const glm::vec2 size = laidOut.PreferredSize();
    // The rectangle is x, y, width and height with y upwards, and text hangs down from its origin,
    // so this starts at the top left corner.
    glm::vec2 origin(r.x, r.y + r.w);
    if (!wrap) {
        // The block is as wide as its longest line; alignment places the block in the rectangle.
        const float spare = r.z - laidOut.BoxWidth();
        // A block 120 wide centred in 200 moves right by 40. Text wider than the rectangle has
        // negative spare and sticks out on both sides when centred. Wrapped text skips this, as
        // its lines were aligned across the full width when built.
        origin.x += align == TextAlign::Center ? spare * 0.5f : align == TextAlign::Right ? spare : 0;
    }
    // For a rectangle from y -50 to 50 and a block 40 high, the origin is 50 at the top, 20 in the
    // middle and -10 at the bottom.
    if (verticalAlign == VerticalAlign::Middle) {
        origin.y = r.y + (r.w + size.y) * 0.5f;
    } else if (verticalAlign == VerticalAlign::Bottom) {
        origin.y = r.y + size.y;
    }
    return origin;
}

void Label::Append(DrawSink& sink, const glm::vec4&, float alpha) {
    Fonts* fonts = Fonts::OfRunningApplication();
    if (!fonts) {
        if (!reportedNoFonts) {
            reportedNoFonts = true;
            Log::Error("{}: no fonts service runs, so the label can't be drawn", Owner().Path());
        }
        return;
    }
    const glm::vec2 origin = LayoutOrigin();
    // The colour goes onto the quads only when it changed, which keeps moved quads and needs no new layout.
    const Color color = DrawColor(alpha);
    if (color != applied) {
        layout.SetColor(color);
        applied = color;
    }
    // From here on drawing is in the layout's own space, which the outline and the caret rely on
    // too.
    sink.SetTransform(glm::translate(sink.Transform(), glm::vec3(origin, 0)));
    const std::span<const TextQuad> quads(layout.Quads().data(), layout.QuadsShown(visibleCharacters));
    if (!quads.empty() && color.a > 0) {
        // Drawn before the glyphs, so that they cover the inner part of the rim.
        DrawOutline(sink, quads, color.a);
        mesh.Draw(sink, fonts->Atlas(), layout, quads);
    }
    // Outside the check above, so that a label with no text can still show its caret.
    DrawCaret(sink);
}

void Label::DrawOutline(DrawSink& sink, std::span<const TextQuad> quads, float alpha) {
    if (outlineWidth <= 0 || outlineColor.a <= 0) {
        return;
    }
    Fonts* fonts = Fonts::OfRunningApplication();
    // Works on a copy, because the layout's quads must keep the text colour for the draw that
    // follows.
    outlineQuads.assign(quads.begin(), quads.end());
    Color rim = outlineColor;
    // The rim fades with the text: an outline alpha of 0.5 under text at 0.5 is drawn at 0.25.
    rim.a *= alpha;
    for (TextQuad& quad : outlineQuads) {
        quad.color = rim;
    }
    // Eight copies round the glyph, at the width across and a little less along the diagonals, make a round rim.
    const float d = outlineWidth * 0.7071f;
    const glm::mat4 base = sink.Transform();
    // For a width of 2 the diagonal steps are about 1.41 on each axis, so those copies also lie
    // about 2 from the glyph. Each offset starts from `base`; otherwise the steps would add up.
    for (glm::vec2 offset :
         {glm::vec2(outlineWidth, 0), glm::vec2(-outlineWidth, 0), glm::vec2(0, outlineWidth),
          glm::vec2(0, -outlineWidth), glm::vec2(d, d), glm::vec2(-d, d), glm::vec2(d, -d), glm::vec2(-d, -d)}) {
        sink.SetTransform(glm::translate(base, glm::vec3(offset, 0)));
        mesh.Draw(sink, fonts->Atlas(), layout, outlineQuads);
    }
    // Put back because the glyphs and the caret are drawn next with this transform.
    sink.SetTransform(base);
}

void Label::DrawCaret(DrawSink& sink) {
    if (caret < 0 || caretColor.a <= 0) {
        return;
    }
    const auto& characters = layout.Characters();
    const auto& lines = layout.Lines();
    // A guess at the first baseline and line height from the font size alone, used where the
    // layout has no characters or lines to take them from.
    glm::vec2 pen(0, -fontSize * 0.8f);
    float ascent = fontSize * 0.8f, descent = fontSize * 0.2f;
    // An index past the end means the end: caret 5 in 3 characters becomes 3.
    const int index = std::min(caret, static_cast<int>(characters.size()));
    if (index < static_cast<int>(characters.size())) {
        // The caret stands before the character at its index; at the end it stands after the last
        // one, by that character's advance.
        pen = characters[static_cast<size_t>(index)].origin;
    } else if (!characters.empty()) {
        const TextCharacter& last = characters.back();
        pen = last.origin + glm::vec2(last.advance, 0);
    } else if (align != TextAlign::Left) {
        // With no character to follow, alignment is applied by hand: centred in a wrapping width
        // of 200 the pen goes to 100. Unwrapped text uses 0, as `LayoutOrigin` has already moved
        // the origin.
        const float box = wrap ? laidOutWidth : 0;
        pen.x = align == TextAlign::Center ? box * 0.5f : box;
    }
    if (index > 0 && index <= static_cast<int>(characters.size()) && !lines.empty()) {
        // At the end there is no character at the index, so the last one names the line whose
        // height the caret takes.
        const TextCharacter& at =
            characters[static_cast<size_t>(std::min(index, static_cast<int>(characters.size()) - 1))];
        const TextLine& line = lines[static_cast<size_t>(std::clamp(at.line, 0, static_cast<int>(lines.size()) - 1))];
        ascent = line.ascent;
        // Made positive because the descent is subtracted from the pen below.
        descent = std::abs(line.descent);
    } else if (!lines.empty()) {
        ascent = lines.front().ascent;
        descent = std::abs(lines.front().descent);
    }
    // Never thinner than 2: size 20 would give 1.2 and gets 2, size 50 gets 3.
    const float width = std::max(2.0f, fontSize * 0.06f);
    sink.SetTexture(nullptr, BlendMode::Alpha);
    sink.AddQuad({{pen.x - width * 0.5f, pen.y - descent}, {pen.x + width * 0.5f, pen.y + ascent}, {0, 0}, {1, 1}},
                 caretColor);
}

// The caret has no field here, so it is set from code only; `SetText` is the one method offered by
// name.
void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Graphic>()
        .Field("text", &Label::text)
        .Field("font", &Label::font)
        .Field("fontSize", &Label::fontSize)
        .Field("align", &Label::align)
        .Field("verticalAlign", &Label::verticalAlign)
        .Field("wrap", &Label::wrap)
        .Field("rich", &Label::rich)
        .Field("lineSpacing", &Label::lineSpacing)
        .Field("characterSpacing", &Label::characterSpacing)
        .Field("bold", &Label::bold)
        .Field("italic", &Label::italic)
        .Field("noLineStart", &Label::noLineStart)
        .Field("visibleCharacters", &Label::visibleCharacters)
        .Field("outlineColor", &Label::outlineColor)
        .Field("outlineWidth", &Label::outlineWidth)
        .Method("SetText", &Label::SetText);
}

} // namespace Engine
