/*
 * Turns a text with tags into styled characters in one pass from left to right. ParseRichText
 * hands what stands between "<" and ">" to a TagState, which either changes its counters and
 * stacks or refuses the tag, and then the "<" goes out as an ordinary character. Each character
 * written takes a copy of the state at that moment through Style, so a tag affects only what
 * follows it. The value parsers answer with an empty optional for what they can't read, and that
 * is what makes a tag with a bad value show as text.
 */
#include "engine/text/RichText.h"

#include "engine/core/Codec.h"
#include "engine/text/Font.h"

#include <cmath>
#include <optional>
#include <string>

namespace Engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// Maps a channel of 0 to 255 to the range 0 to 1: 128 becomes about 0.502.
constexpr float Byte(int value) {
    return static_cast<float>(value) / 255.0f;
}

/// The colour names that tags may use.
constexpr std::array namedColors{
    NamedColor{"aqua", {0, 1, 1, 1}},
    NamedColor{"black", {0, 0, 0, 1}},
    NamedColor{"blue", {0, 0, 1, 1}},
    NamedColor{"brown", {Byte(165), Byte(42), Byte(42), 1}},
    NamedColor{"cyan", {0, 1, 1, 1}},
    NamedColor{"darkblue", {0, 0, Byte(160), 1}},
    NamedColor{"fuchsia", {1, 0, 1, 1}},
    NamedColor{"green", {0, Byte(128), 0, 1}},
    NamedColor{"grey", {Byte(128), Byte(128), Byte(128), 1}},
    NamedColor{"lightblue", {Byte(173), Byte(216), Byte(230), 1}},
    NamedColor{"lime", {0, 1, 0, 1}},
    NamedColor{"magenta", {1, 0, 1, 1}},
    NamedColor{"maroon", {Byte(128), 0, 0, 1}},
    NamedColor{"navy", {0, 0, Byte(128), 1}},
    NamedColor{"olive", {Byte(128), Byte(128), 0, 1}},
    NamedColor{"orange", {1, Byte(165), 0, 1}},
    NamedColor{"purple", {Byte(128), 0, Byte(128), 1}},
    NamedColor{"red", {1, 0, 0, 1}},
    NamedColor{"silver", {Byte(192), Byte(192), Byte(192), 1}},
    NamedColor{"teal", {0, Byte(128), Byte(128), 1}},
    NamedColor{"white", {1, 1, 1, 1}},
    NamedColor{"yellow", {1, 1, 0, 1}},
};

// Names are compared exactly; case is ignored only because Apply has lowered the whole tag, value
// included, before it gets here.
std::optional<Color> ParseColor(std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        return Color::Parse(value);
    }
    for (const NamedColor& named : namedColors) {
        if (named.name == value) {
            return named.color;
        }
    }
    return std::nullopt;
}

std::optional<float> ParseNumber(std::string_view text) {
    double value = 0;
    if (text.empty() || !Detail::ParseDouble(text, value) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

/// A length: plain units, or ems of `em`.
std::optional<float> ParseLength(std::string_view text, float em) {
    // The size test leaves a bare "em" to ParseNumber instead of cutting it down to nothing. With
    // `em` at 20, "1.5em" gives 30.
    if (text.size() > 2 && text.ends_with("em")) {
        auto value = ParseNumber(text.substr(0, text.size() - 2));
        return value ? std::optional<float>(*value * em) : std::nullopt;
    }
    return ParseNumber(text);
}

// With `current` at 20, "150%" gives 30, "+4" gives 24, "-4" gives 16, "+0.5em" gives 30 and "12"
// gives 12. The percent sign is tested first, so a sign before a percentage doesn't make it a
// relative change.
std::optional<float> ParseSize(std::string_view text, float current) {
    std::optional<float> size;
    if (text.size() > 1 && text.back() == '%') {
        auto percent = ParseNumber(text.substr(0, text.size() - 1));
        size = percent ? std::optional<float>(current * *percent / 100.0f) : std::nullopt;
    } else if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        auto change = ParseLength(text.substr(1), current);
        size = change ? std::optional<float>(current + (text[0] == '+' ? *change : -*change)) : std::nullopt;
    } else {
        size = ParseLength(text, current);
    }
    // Refuses what the arithmetic made useless: "-20" at size 20 comes to 0, and a huge percentage
    // can overflow to infinity.
    return size && *size > 0 && std::isfinite(*size) ? size : std::nullopt;
}

std::optional<TextAlign> ParseAlign(std::string_view text) {
    // Has no initial value, so it may be read only when EnumFromName reports success.
    TextAlign align;
    return EnumFromName(text, align) ? std::optional<TextAlign>(align) : std::nullopt;
}

/// The open tags while a text is read; each kind closes its latest.
class TagState {
public:
    explicit TagState(const BaseStyle& base) : base(base) {}

    // Set by Apply and cleared by ParseRichText, which calls Apply for no tag while it is set.
    bool noparse = false;

    // The innermost open tag of a kind is the back of its stack; with none open the base style or
    // a neutral value applies.
    StyledCharacter Style(char32_t code, int source) const {
        StyledCharacter styled;
        styled.code = code;
        styled.source = source;
        styled.size = sizes.empty() ? base.size : sizes.back();
        // Tags only add bits: a base style that is already bold stays bold after a closing b tag.
        styled.style = base.style | (bold ? GlyphStyle::Bold : 0u) | (italic ? GlyphStyle::Italic : 0u);
        styled.underline = underline > 0;
        styled.strike = strike > 0;
        // Kept as its own flag because the colour alone can't tell "no tag" from a tag that names
        // the default colour.
        styled.colored = !colors.empty();
        styled.color = colors.empty() ? Color() : colors.back();
        styled.alpha = alphas.empty() ? 1.0f : alphas.back();
        styled.spacing = spacings.empty() ? base.spacing : spacings.back();
        styled.align = aligns.empty() ? base.align : aligns.back();
        return styled;
    }

    /// Applies the tag written between "<" and ">"; false when it isn't one, so that it shows as text.
    bool Apply(std::u32string_view content, std::vector<StyledCharacter>& out, int source) {
        std::string lower;
        for (char32_t code : content) {
            // Tags are plain ASCII, so any other character settles the matter, and the narrowing
            // to char below loses nothing.
            if (code >= 0x80) {
                return false;
            }
            lower += static_cast<char>(code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code);
        }
        const bool closing = !lower.empty() && lower[0] == '/';
        std::string_view tag(lower);
        if (closing) {
            tag.remove_prefix(1);
        }
        std::string_view name = tag;
        std::string_view value;
        bool hasValue = false;
        // Only the first "=" divides name from value; a later one stays in the value.
        if (size_t equals = tag.find('='); equals != std::string_view::npos) {
            name = tag.substr(0, equals);
            value = Unquote(tag.substr(equals + 1));
            hasValue = true;
        }
        // Refuses "<>", "</>", "<=red>" and "</color=red>".
        if (name.empty() || (closing && hasValue)) {
            return false;
        }
        if (closing) {
            return Close(name);
        }
        // Relative sizes build on the innermost open size: from a base of 10, two nested size=200%
        // tags give 20 and then 40.
        const float current = sizes.empty() ? base.size : sizes.back();
        if (!hasValue) {
            if (name == "b") {
                ++bold;
            } else if (name == "i") {
                ++italic;
            } else if (name == "u") {
                ++underline;
            } else if (name == "s") {
                ++strike;
            } else if (name == "br" || name == "br/") {
                // The line break carries the style in force and the source position of the tag's
                // "<".
                out.push_back(Style(U'\n', source));
            } else if (name == "noparse") {
                noparse = true;
            } else {
                return false;
            }
            return true;
        }
        if (name == "color") {
            return Push(colors, ParseColor(value));
        }
        if (name == "alpha") {
            // Borrows the colour parser for the two hex digits by putting white in front: "#80" is
            // read as "#ffffff80", whose alpha is about 0.502.
            auto color = value.size() == 3 && value[0] == '#' ? Color::Parse(fmt::format("#ffffff{}", value.substr(1)))
                                                              : std::nullopt;
            return Push(alphas, color ? std::optional<float>(color->a) : std::nullopt);
        }
        if (name == "size") {
            return Push(sizes, ParseSize(value, current));
        }
        if (name == "cspace") {
            // Ems are resolved against the size in force now, so a size tag opened later doesn't
            // change this spacing.
            return Push(spacings, ParseLength(value, current));
        }
        if (name == "align") {
            return Push(aligns, ParseAlign(value));
        }
        return false;
    }

private:
    static std::string_view Unquote(std::string_view value) {
        // Only a matching pair is removed; the length test keeps a single quote character from
        // counting as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            return value.substr(1, value.size() - 2);
        }
        return value;
    }

    // A refused value leaves the stack as it was, so a tag that shows as text has no effect on the
    // style.
    template <typename T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (!value) {
            return false;
        }
        stack.push_back(*value);
        return true;
    }

    template <typename T>
    static void Pop(std::vector<T>& stack) {
        if (!stack.empty()) {
            stack.pop_back();
        }
    }

    // Stops at 0 so that a stray closing tag can't cancel the next opening one: in "</b><b>x" the
    // x is still bold.
    static void Decrement(int& count) { count = std::max(0, count - 1); }

    /// A closing tag of a known kind closes its latest, and does nothing when none is open.
    bool Close(std::string_view name) {
        if (name == "b") {
            Decrement(bold);
        } else if (name == "i") {
            Decrement(italic);
        } else if (name == "u") {
            Decrement(underline);
        } else if (name == "s") {
            Decrement(strike);
        } else if (name == "color") {
            Pop(colors);
        } else if (name == "alpha") {
            Pop(alphas);
        } else if (name == "size") {
            Pop(sizes);
        } else if (name == "cspace") {
            Pop(spacings);
        } else if (name == "align") {
            Pop(aligns);
        } else {
            // This includes br, and noparse when no noparse section is open: their closing tags
            // show as text.
            return false;
        }
        return true;
    }

    // A reference, so the base style must outlive this object; ParseRichText creates and drops it
    // within one call.
    const BaseStyle& base;
    // Each kind is tracked apart from the others, so tags may overlap without nesting: in
    // "<b>one<i>two</b>three</i>" the word "three" is italic only.
    int bold = 0, italic = 0, underline = 0, strike = 0;
    std::vector<Color> colors;
    std::vector<float> alphas, sizes, spacings;
    std::vector<TextAlign> aligns;
};

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::u32string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        char32_t code = text[i];
        if (code >= 'A' && code <= 'Z') {
            code = code - 'A' + 'a';
        }
        if (code != static_cast<char32_t>(prefix[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

void ParseRichText(std::u32string_view text, const BaseStyle& base, bool rich, std::vector<StyledCharacter>& out) {
    out.clear();
    // Enough for any input, since no source character gives more than one output character; a br
    // tag gives one for its whole length.
    out.reserve(text.size());
    TagState state(base);
    size_t i = 0;
    while (i < text.size()) {
        const int source = static_cast<int>(i);
        if (rich && text[i] == '<') {
            // Inside noparse only its closing tag is looked for; any other "<" falls through and
            // is written as text.
            if (state.noparse) {
                if (StartsWithNoCase(text.substr(i), "</noparse>")) {
                    state.noparse = false;
                    // The length of "</noparse>".
                    i += 10;
                    continue;
                }
            } else if (size_t end = text.find('>', i + 1); end != std::u32string_view::npos) {
                if (state.Apply(text.substr(i + 1, end - i - 1), out, source)) {
                    i = end + 1;
                    continue;
                }
            }
        }
        // After a refused tag only the "<" is written and reading goes on right behind it, so a
        // real tag further on is still found: in "2 <3 <b>x" the content "3 <b" is refused, but
        // "<b>" is read later.
        out.push_back(state.Style(text[i], source));
        ++i;
    }
}

} // namespace Engine
