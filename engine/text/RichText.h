#pragma once

#include "engine/core/Color.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class TextAlign { Left, Center, Right };

inline auto DescribeEnum(TextAlign) {
    return std::array{std::pair{"left", TextAlign::Left}, std::pair{"center", TextAlign::Center},
                      std::pair{"right", TextAlign::Right}};
}

/// The style a text starts in, before any tag.
struct BaseStyle {
    float size = 1;
    /// GlyphStyle bits.
    unsigned style = 0;
    float spacing = 0;
    TextAlign align = TextAlign::Left;
};

/// One character of a text with the style its tags give it.
struct StyledCharacter {
    char32_t code = 0;
    /// Its place among the code points of the source text.
    int source = 0;
    float size = 1;
    unsigned style = 0;
    bool underline = false;
    bool strike = false;
    /// Set by a colour tag: the character takes this colour instead of the text's.
    bool colored = false;
    Color color;
    /// Multiplies the character's alpha.
    float alpha = 1;
    /// Extra advance after the character.
    float spacing = 0;
    /// The alignment of a line that starts with it.
    TextAlign align = TextAlign::Left;
};

/// Reads a text's tags into styled characters. Tag and colour names ignore case. The tags: b, i, u, s,
/// color=NAME|#rgb|#rrggbb|#rrggbbaa, alpha=#aa, size=N|+N|-N|N%|Nem, cspace=N|Nem, align=left|center|right, br
/// (a line break) and noparse (what follows, up to its closing tag, is plain text). Each is closed by its name
/// after a slash, or by the text's end. An unknown tag, a tag with a value it can't take and a "<" without a ">"
/// show as text. When `rich` is false every character is plain.
void ParseRichText(std::u32string_view text, const BaseStyle& base, bool rich, std::vector<StyledCharacter>& out);

} // namespace Engine
