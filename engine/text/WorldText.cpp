/*
 * Keeps a text's properties, lays them out lazily and draws the result. Setters that affect the
 * layout only mark it stale; the next call to Layout() rebuilds it, and measuring, editing and
 * drawing all go through that call. Pivot and visible character count apply to the finished
 * layout, so changing them leaves it, and any moved quads, in place. Decoding the text to code
 * points is tracked apart from staleness, so a new width or font doesn't decode it again.
 */
#include "engine/text/WorldText.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/text/Font.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void WorldText::Relayout() {
    stale = true;
    Changed();
}

void WorldText::SetText(std::string value) {
    // Setting an equal text does nothing, so quads that an effect has moved stay moved.
    if (value != text) {
        text = std::move(value);
        textChecked = false;
        Relayout();
    }
}

void WorldText::SetFont(std::shared_ptr<Font> value) {
    font = std::move(value);
    Relayout();
}

void WorldText::SetFontSize(float value) {
    fontSize = value;
    Relayout();
}

void WorldText::SetColor(const Color& value) {
    color = value;
    // A stale layout needs no recolouring here: LayOut passes the current colour in its options.
    if (!stale) {
        layout.SetColor(color);
    }
    Changed();
}

void WorldText::SetWidth(float value) {
    width = value;
    Relayout();
}

void WorldText::SetAlign(TextAlign value) {
    align = value;
    Relayout();
}

void WorldText::SetLineSpacing(float value) {
    lineSpacing = value;
    Relayout();
}

void WorldText::SetCharacterSpacing(float value) {
    characterSpacing = value;
    Relayout();
}

void WorldText::SetBold(bool value) {
    bold = value;
    Relayout();
}

void WorldText::SetItalic(bool value) {
    italic = value;
    Relayout();
}

void WorldText::SetRich(bool value) {
    rich = value;
    Relayout();
}

void WorldText::SetNoLineStart(std::string value) {
    noLineStart = std::move(value);
    Relayout();
}

void WorldText::SetPivot(glm::vec2 value) {
    pivot = value;
    Changed();
}

void WorldText::SetVisibleCharacters(int value) {
    if (value != visibleCharacters) {
        visibleCharacters = value;
        Changed();
    }
}

void WorldText::OnEnable() {
    // Scene files set the fields directly, before the text first shows.
    stale = true;
    // Writing the field directly bypasses SetText, so the decoded copy may be out of date as well.
    textChecked = false;
    Drawable::OnEnable();
}

void WorldText::LayOut() {
    // Invalid bytes are logged when the text is first decoded, not again on each relayout.
    if (!textChecked) {
        bool valid = true;
        decoded = DecodeUtf8(text, &valid);
        if (!valid) {
            Log::Error("{}: the text is not valid UTF-8; its bad bytes show as replacement characters", Label());
        }
        textChecked = true;
    }
    Fonts* fonts = Fonts::OfRunningApplication();
    TextOptions options;
    options.font = font ? font : fonts ? fonts->Default() : nullptr;
    // The default font is a fallback only for a text with its own font; otherwise it is already
    // the main one. Without a fonts service the fallback is null.
    options.fallback = fonts && font ? fonts->Default() : nullptr;
    options.size = fontSize;
    options.width = width;
    options.align = align;
    options.lineSpacing = lineSpacing;
    options.characterSpacing = characterSpacing;
    options.style = (bold ? GlyphStyle::Bold : 0u) | (italic ? GlyphStyle::Italic : 0u);
    options.color = color;
    options.rich = rich;
    options.noLineStart = DecodeUtf8(noLineStart);
    options.label = Label();
    layout.Build(std::u32string_view(decoded), options);
    stale = false;
}

const TextLayout& WorldText::Layout() {
    if (stale) {
        LayOut();
    }
    return layout;
}

std::span<TextQuad> WorldText::EditQuads() {
    // A pending relayout has to happen before the quads are handed out, or it would later
    // overwrite the caller's edits. The span points into the layout's own storage, so it shouldn't
    // be kept across a relayout.
    Layout();
    Changed();
    return layout.Quads();
}

void WorldText::Rebuild() {
    LayOut();
    Changed();
}

glm::vec2 WorldText::LayoutOrigin() {
    const TextLayout& laidOut = Layout();
    // The layout runs right from x = 0 and down from y = 0, so the pivot shifts it left and up.
    // With a box 4 wide, a height of 2 and pivot (0.5, 0.5), the origin is (-2, 1) and the block
    // spans -2 to 2 and -1 to 1.
    return {-pivot.x * laidOut.BoxWidth(), (1 - pivot.y) * laidOut.PreferredSize().y};
}

DrawBounds WorldText::Bounds() {
    const TextLayout& laidOut = Layout();
    const size_t shown = laidOut.QuadsShown(visibleCharacters);
    if (shown == 0) {
        return DrawBounds::Empty();
    }
    // Starting from inverted infinities lets the first corner set both limits. The corners are
    // read as they stand, so the bounds follow moved quads.
    glm::vec2 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
    for (size_t i = 0; i < shown; ++i) {
        for (const glm::vec2& corner : laidOut.Quads()[i].corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    const glm::vec2 origin = LayoutOrigin();
    DrawBounds bounds;
    bounds.min = glm::vec3(low + origin, 0);
    bounds.max = glm::vec3(high + origin, 0);
    return bounds;
}

void WorldText::Append(DrawSink& sink) {
    const TextLayout& laidOut = Layout();
    Fonts* fonts = Fonts::OfRunningApplication();
    if (!fonts) {
        // The flag is never cleared, so a component logs this once however often it is drawn.
        if (!reportedNoFonts) {
            reportedNoFonts = true;
            Log::Error("{}: no fonts service runs, so the text can't be drawn", Label());
        }
        return;
    }
    // Quads are in character order, so the visible characters' quads are a prefix and nothing
    // needs copying.
    const std::span<const TextQuad> quads(laidOut.Quads().data(), laidOut.QuadsShown(visibleCharacters));
    if (quads.empty()) {
        return;
    }
    const glm::vec2 origin = LayoutOrigin();
    // The translation is multiplied on the right, so the offset is in the text's own units and is
    // rotated and scaled with the object.
    sink.SetTransform(glm::translate(sink.Transform(), glm::vec3(origin, 0)));
    mesh.Draw(sink, fonts->Atlas(), laidOut, quads);
}

void WorldText::Describe(TypeBuilder<WorldText>& type) {
    // Fields are bound to the members, not the setters, so a write through them marks nothing
    // stale; OnEnable makes up for that.
    type.Base<Drawable>()
        .Field("text", &WorldText::text)
        .Field("font", &WorldText::font)
        .Field("fontSize", &WorldText::fontSize)
        .Field("color", &WorldText::color)
        .Field("width", &WorldText::width)
        .Field("align", &WorldText::align)
        .Field("lineSpacing", &WorldText::lineSpacing)
        .Field("characterSpacing", &WorldText::characterSpacing)
        .Field("bold", &WorldText::bold)
        .Field("italic", &WorldText::italic)
        .Field("rich", &WorldText::rich)
        .Field("noLineStart", &WorldText::noLineStart)
        .Field("pivot", &WorldText::pivot)
        .Field("visibleCharacters", &WorldText::visibleCharacters);
}

} // namespace Engine
