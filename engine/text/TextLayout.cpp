/*
 * Lays a text out as characters, lines and coloured quads. Build reads the tags into `styled`,
 * Resolve finds a glyph and its measures for each character, BreakLines picks the line spans, and
 * Place sets baselines and makes the quads. `styled`, the resolved list and `characters` share one
 * index, which counts characters after the tags are taken out. The y axis goes up and the top of
 * the text is at 0, so baselines are negative. SetColor rewrites only the quads' colours, so a new
 * colour needs no new layout.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Engine {

/// How one character is drawn and how far it moves the pen.
struct TextLayout::Resolved {
    QuadKind kind = QuadKind::Glyph;
    bool draws = false;
    // An index into the layout's `fonts`, not into the chain that Resolve searches.
    uint8_t font = 0;
    uint32_t glyph = 0;
    GlyphMetrics metrics;
    // The advance includes the character spacing and the extent doesn't, so spacing after a line's
    // last character neither forces a wrap nor widens the line.
    float advance = 0;
    float extent = 0;
};

namespace {

/// A font's fallbacks are followed this far, no further.
constexpr int fallbackDepth = 8;
// A tab has a fixed width; it doesn't move to a tab stop.
constexpr int tabSpaces = 4;

/// Characters that take no room and draw nothing.
bool IsInvisible(char32_t code) {
    // The range below 0x20 takes in "\n" and the tab, so Resolve must handle the tab before it
    // asks here.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || (code >= 0x200B && code <= 0x200F) || code == 0xFEFF ||
           code == 0xAD || code == 0x2028 || code == 0x2029;
}

} // namespace

void TextLayout::Build(std::string_view text, const TextOptions& given) {
    bool valid = true;
    const std::u32string decoded = DecodeUtf8(text, &valid);
    if (!valid) {
        Log::Error("{}: the text is not valid UTF-8; its bad bytes show as replacement characters",
                   given.label.empty() ? "a text" : given.label);
    }
    Build(std::u32string_view(decoded), given);
}

void TextLayout::Build(std::u32string_view text, const TextOptions& given) {
    options = given;
    // The options are repaired in the layout's own copy, since one NaN or infinity would spread
    // through the positions. A width of 0 means no wrapping.
    if (!std::isfinite(options.size) || options.size <= 0) {
        options.size = 1;
    }
    if (!std::isfinite(options.width)) {
        options.width = 0;
    }
    if (!std::isfinite(options.lineSpacing)) {
        options.lineSpacing = 1;
    }
    if (!std::isfinite(options.characterSpacing)) {
        options.characterSpacing = 0;
    }
    BaseStyle base{options.size, options.style, options.characterSpacing, options.align};
    ParseRichText(text, base, options.rich, styled);
    // Resolve fills this again with just the fonts that some character uses.
    fonts.clear();
    std::vector<Resolved> resolved;
    Resolve(resolved);

    // BreakLines wants plain arrays, one entry for each styled character, so the spans it returns
    // index `styled` directly.
    std::u32string codes(styled.size(), U' ');
    std::vector<float> advances(styled.size()), extents(styled.size());
    for (size_t i = 0; i < styled.size(); ++i) {
        codes[i] = styled[i].code;
        advances[i] = resolved[i].advance;
        extents[i] = resolved[i].extent;
    }
    std::vector<std::pair<int, int>> spans;
    BreakLines(codes, advances, extents, options.width, options.noLineStart, spans);
    Place(resolved, spans);
}

void TextLayout::Resolve(std::vector<Resolved>& resolved) {
    // The fonts to look in, in order: the text's font, its fallbacks, then the extra fallback and its own.
    std::vector<std::shared_ptr<Font>> chain;
    // The depth limit also ends a fallback chain that leads back to itself. A font already in the
    // chain isn't added twice, but the walk goes on through its fallbacks.
    for (const auto& start : {options.font, options.fallback}) {
        int depth = 0;
        for (auto font = start; font && depth < fallbackDepth; font = font->Fallback(), ++depth) {
            if (std::find(chain.begin(), chain.end(), font) == chain.end()) {
                chain.push_back(font);
            }
        }
    }
    // Gives a font its index at its first use. The chain holds at most 16 fonts, 8 from each
    // start, so the index fits in a uint8_t.
    auto fontIndex = [this](const std::shared_ptr<Font>& font) {
        auto found = std::find(fonts.begin(), fonts.end(), font);
        if (found == fonts.end()) {
            fonts.push_back(font);
            return static_cast<uint8_t>(fonts.size() - 1);
        }
        return static_cast<uint8_t>(found - fonts.begin());
    };

    // Used when there is no font or the first one has no space glyph. It is for size 1: at size 20
    // a tab is then 0.25 * 4 * 20 = 20 units wide.
    float spaceAdvance = 0.25f;
    if (!chain.empty()) {
        if (uint32_t space = chain.front()->GlyphIndex(U' ')) {
            spaceAdvance = chain.front()->Measure(space, 0).advance;
        }
    }
    resolved.assign(styled.size(), Resolved{});
    for (size_t i = 0; i < styled.size(); ++i) {
        const StyledCharacter& character = styled[i];
        Resolved& out = resolved[i];
        const float size = character.size;
        if (character.code == U'\t') {
            out.extent = spaceAdvance * tabSpaces * size;
            out.advance = out.extent + character.spacing;
            continue;
        }
        // Keeps the default entry, with no advance and nothing drawn, so the character still has
        // its place in the shared index.
        if (IsInvisible(character.code)) {
            continue;
        }
        bool found = false;
        for (const auto& font : chain) {
            // A glyph index of 0 means the font lacks the character, and the next font in the
            // chain is tried.
            if (uint32_t glyph = font->GlyphIndex(character.code)) {
                out.glyph = glyph;
                out.font = fontIndex(font);
                out.metrics = font->Measure(glyph, character.style);
                found = true;
                break;
            }
        }
        // A missing character still takes the box's room on the line. Its font and glyph stay at 0
        // and no font is registered for them, so a reader of the quad must look at its kind first.
        if (!found) {
            out.kind = QuadKind::Missing;
            out.metrics = MissingGlyphMetrics();
            if (!chain.empty() && character.code != 0xFFFD && chain.front()->NoteMissing(character.code)) {
                Log::Error("{}: no font has the character U+{:04X}; it shows as a box",
                           options.label.empty() ? chain.front()->Label() : options.label,
                           static_cast<uint32_t>(character.code));
            }
        }
        // A space has an advance but no ink, so it moves the pen without making a quad.
        out.draws = out.metrics.HasInk();
        out.extent = out.metrics.advance * size;
        out.advance = out.extent + character.spacing;
    }
}

void TextLayout::Place(const std::vector<Resolved>& resolved, const std::vector<std::pair<int, int>>& spans) {
    // Line heights and bars use the measures of the text's own font, even where a glyph came from
    // a fallback, so a fallback glyph doesn't push lines apart.
    const FontMetrics metrics = options.font       ? options.font->Metrics()
                                : options.fallback ? options.fallback->Metrics()
                                                   : FontMetrics{};
    const int count = static_cast<int>(styled.size());
    characters.assign(styled.size(), TextCharacter{});
    lines.clear();
    quads.clear();
    preferred = glm::vec2(0);

    // Each line's measures first, for the box's width.
    std::vector<int> lastInk;
    float widest = 0;
    for (const auto& [first, end] : spans) {
        TextLine line;
        line.firstCharacter = first;
        line.characterCount = end - first;
        float pen = 0, gap = 0;
        // Stays before the line's start when it holds only spaces or a line break, and then no
        // underline or strike is drawn on it.
        int last = first - 1;
        for (int k = first; k < end; ++k) {
            const char32_t code = styled[k].code;
            // Hanging spaces move the pen but not the width. With extents of 10 and a spacing of
            // 2, "ab " has width 12 + 10 = 22.
            if (code != U'\n' && !IsBreakingSpace(code) && resolved[k].extent > 0) {
                line.width = pen + resolved[k].extent;
                last = k;
            }
            pen += resolved[k].advance;
        }
        // A line without characters, or with only its "\n", still needs a height. It takes the
        // size of the "\n", at the text's end that of the last character, and for an empty text
        // the option's. The loop below then runs once without reading `styled`, where `first` may
        // be past the end.
        const bool empty = first == end || (end - first == 1 && styled[first].code == U'\n');
        const float emptySize = first < count ? styled[first].size : count > 0 ? styled[count - 1].size : options.size;
        for (int k = first; k < (empty ? first + 1 : end); ++k) {
            const float size = empty ? emptySize : styled[k].size;
            line.ascent = std::max(line.ascent, metrics.ascender * size);
            line.descent = std::max(line.descent, metrics.descender * size);
            gap = std::max(gap, (metrics.lineHeight - metrics.ascender - metrics.descender) * size);
        }
        if (!lines.empty()) {
            const TextLine& above = lines.back();
            // With ascender 0.8, descender 0.2 and line height 1.2 at size 10, the gap is 2, so at
            // a line spacing of 1 the first baseline is -8 and the second is -8 - (2 + 2 + 8) =
            // -20.
            line.baseline = above.baseline - options.lineSpacing * (above.descent + gap + line.ascent);
        } else {
            line.baseline = -line.ascent;
        }
        widest = std::max(widest, line.width);
        lines.push_back(line);
        lastInk.push_back(last);
    }
    // Without a set width the widest line is the box that the others are aligned in, which is why
    // the lines are measured before anything is placed.
    boxWidth = options.width > 0 ? options.width : widest;
    // The height runs from 0 down to the last line's descent: with a baseline of -20 and a descent
    // of 2 it is 22.
    preferred = glm::vec2(widest, lines.empty() ? 0.0f : lines.back().descent - lines.back().baseline);

    for (size_t l = 0; l < lines.size(); ++l) {
        const TextLine& line = lines[l];
        // An empty last line has no character to ask, so it takes the option's alignment. In a box
        // of 100, a line of 60 starts at 20 when centred and at 40 when aligned right.
        const TextAlign align = line.firstCharacter < count ? styled[line.firstCharacter].align : options.align;
        float pen = align == TextAlign::Center  ? (boxWidth - line.width) / 2
                    : align == TextAlign::Right ? boxWidth - line.width
                                                : 0.0f;
        for (int k = line.firstCharacter; k < line.firstCharacter + line.characterCount; ++k) {
            const StyledCharacter& style = styled[k];
            const Resolved& glyph = resolved[k];
            TextCharacter& character = characters[k];
            character.code = style.code;
            character.source = style.source;
            character.line = static_cast<int>(l);
            character.origin = glm::vec2(pen, line.baseline);
            character.advance = glyph.advance;
            character.size = style.size;
            pen += glyph.advance;
            if (glyph.draws) {
                TextQuad quad;
                const glm::vec2 low = character.origin + glyph.metrics.min * style.size;
                const glm::vec2 high = character.origin + glyph.metrics.max * style.size;
                // The corner order is bottom left, top left, top right, bottom right; the bars
                // below keep the same order.
                quad.corners = {low, glm::vec2(low.x, high.y), high, glm::vec2(high.x, low.y)};
                quad.character = k;
                quad.kind = glyph.kind;
                quad.font = glyph.font;
                quad.style = static_cast<uint8_t>(style.style);
                quad.glyph = glyph.glyph;
                quad.size = style.size;
                // Taken before the push, so it is the index the quad is about to get. It points at
                // the glyph only; bars aren't recorded here.
                character.quad = static_cast<int>(quads.size());
                quads.push_back(quad);
            }
            // Lines through the spaces that hang past the line's end would show beyond the text.
            if ((style.underline || style.strike) && k <= lastInk[l] && glyph.advance > 0) {
                const float thickness = metrics.underlineThickness * style.size;
                for (bool under : {true, false}) {
                    if (under ? !style.underline : !style.strike) {
                        continue;
                    }
                    // The strike sits at 0.35 of the ascender: with ascender 0.8 and size 10 its
                    // middle is 2.8 above the baseline.
                    const float middle = line.baseline + (under ? metrics.underlinePosition * style.size
                                                                : metrics.ascender * 0.35f * style.size);
                    const glm::vec2 low(character.origin.x, middle - thickness / 2);
                    // As wide as the advance, spacing included, so that the bars of neighbouring
                    // characters meet and look like one line.
                    const glm::vec2 high(character.origin.x + glyph.advance, middle + thickness / 2);
                    TextQuad bar;
                    bar.corners = {low, glm::vec2(low.x, high.y), high, glm::vec2(high.x, low.y)};
                    bar.character = k;
                    bar.kind = QuadKind::Solid;
                    bar.size = style.size;
                    quads.push_back(bar);
                }
            }
        }
    }
    // Runs last because it colours the quads that exist by now, glyphs and bars alike.
    SetColor(options.color);
}

void TextLayout::SetColor(const Color& color) {
    options.color = color;
    for (TextQuad& quad : quads) {
        const StyledCharacter& style = styled[static_cast<size_t>(quad.character)];
        Color shown = style.colored ? style.color : color;
        // A colour tag replaces the text's colour but not its fading: a tag alpha of 0.5, a text
        // alpha of 0.5 and an alpha tag of 0.5 multiply to 0.125.
        shown.a = (style.colored ? style.color.a * color.a : color.a) * style.alpha;
        quad.color = shown;
    }
}

size_t TextLayout::QuadsShown(int visibleCharacters) const {
    if (visibleCharacters < 0) {
        return quads.size();
    }
    // The binary search needs the quads sorted by character, which holds because Place walks the
    // lines and their characters in order. A limit of 3 keeps the quads of characters 0 to 2, bars
    // included. Characters count after the tags are removed.
    auto end = std::partition_point(quads.begin(), quads.end(),
                                    [&](const TextQuad& quad) { return quad.character < visibleCharacters; });
    return static_cast<size_t>(end - quads.begin());
}

} // namespace Engine
