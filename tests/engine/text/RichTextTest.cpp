/*
 * Checks how tagged text becomes a list of styled characters. Each test sends markup through
 * Parse, compares the visible text using Shown, and then looks at style fields by position in the
 * output, where accepted tags take up no place. Malformed or unknown tags are expected to come out
 * as ordinary text.
 */
#include "engine/text/RichText.h"

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The base size of 10 is what the relative sizes in the tests are reckoned from. With `rich`
// false, tags are kept as text.
std::vector<StyledCharacter> Parse(std::string_view text, bool rich = true) {
    std::vector<StyledCharacter> out;
    ParseRichText(DecodeUtf8(text), BaseStyle{10, 0, 0, TextAlign::Left}, rich, out);
    return out;
}

std::string Shown(const std::vector<StyledCharacter>& characters) {
    std::string text;
    for (const auto& character : characters) {
        AppendUtf8(character.code, text);
    }
    return text;
}

TEST(RichText, TagsStyleWhatTheyEncloseWhateverTheirCase) {
    auto out = Parse("<b>ab</b>c<I>d</i><u>e</U><s>f</s>");
    // Fatal on purpose: the checks after it index six characters, which must exist.
    ASSERT_EQ(Shown(out), "abcdef");
    EXPECT_EQ(out[0].style, GlyphStyle::Bold);
    EXPECT_EQ(out[1].style, GlyphStyle::Bold);
    EXPECT_EQ(out[2].style, 0u);
    EXPECT_EQ(out[3].style, GlyphStyle::Italic);
    EXPECT_TRUE(out[4].underline);
    EXPECT_FALSE(out[4].strike);
    EXPECT_TRUE(out[5].strike);
    // Characters know where they came from in the tagged text.
    EXPECT_EQ(out[0].source, 3);
    // The nine characters of "<b>ab</b>" come before c, so its source is 9 although it is third in
    // the output.
    EXPECT_EQ(out[2].source, 9);

    // An open tag lasts to the end; a closing tag with nothing open does nothing.
    out = Parse("</b><i>xy");
    ASSERT_EQ(Shown(out), "xy");
    EXPECT_EQ(out[1].style, GlyphStyle::Italic);
}

TEST(RichText, ColoursByNameOrNumber) {
    struct Case {
        const char* tag;
        Color color;
    };
    // Names match in either case and may be quoted. Three hex digits are a short form, and eight
    // end with alpha: 80 is 128, so 128 / 255.
    const Case cases[] = {
        {"<color=red>", {1, 0, 0, 1}},
        {"<COLOR=Red>", {1, 0, 0, 1}},
        {"<color=\"navy\">", {0, 0, 128 / 255.0f, 1}},
        {"<color=LightBlue>", {173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1}},
        {"<color=#0f0>", {0, 1, 0, 1}},
        {"<color=#FF000080>", {1, 0, 0, 128 / 255.0f}},
    };
    for (const Case& test : cases) {
        auto out = Parse(std::string(test.tag) + "x</color>y");
        ASSERT_EQ(Shown(out), "xy") << test.tag;
        EXPECT_TRUE(out[0].colored) << test.tag;
        EXPECT_EQ(out[0].color, test.color) << test.tag;
        // The y after the closing tag must be back to having no colour of its own.
        EXPECT_FALSE(out[1].colored) << test.tag;
    }
    for (const char* name : {"aqua",   "black",     "blue",   "brown",   "cyan",   "darkblue", "fuchsia", "green",
                             "grey",   "lightblue", "lime",   "magenta", "maroon", "navy",     "olive",   "orange",
                             "purple", "red",       "silver", "teal",    "white",  "yellow"}) {
        // A name the parser didn't know would leave its tag in the text, so a bare "x" shows that
        // it was accepted. The colour's value isn't checked here.
        EXPECT_EQ(Shown(Parse(fmt::format("<color={}>x", name))), "x") << name;
    }
    auto out = Parse("<alpha=#40>a</alpha>b");
    // Hex 40 is 64, about a quarter opaque.
    EXPECT_FLOAT_EQ(out[0].alpha, 64 / 255.0f);
    EXPECT_FLOAT_EQ(out[1].alpha, 1);
}

TEST(RichText, SizesSpacingAlignmentAndBreaks) {
    auto out = Parse("<size=20>a<size=50%>b</size>c</size>d<size=+2>e</size><size=2em>f</size><cspace=3>g</cspace>"
                     "<align=center>h<br>i");
    ASSERT_EQ(Shown(out), "abcdefgh\ni");
    // Relative sizes build on the size around them: b is 50% of the enclosing 20, so 10, and c
    // returns to 20 when the inner tag closes. Outside, the size is 10, so +2 gives 12 and 2em
    // gives 20.
    const float sizes[] = {20, 10, 20, 10, 12, 20, 10};
    for (size_t i = 0; i < std::size(sizes); ++i) {
        EXPECT_FLOAT_EQ(out[i].size, sizes[i]) << i;
    }
    EXPECT_FLOAT_EQ(out[6].spacing, 3);
    EXPECT_FLOAT_EQ(out[7].spacing, 0);
    EXPECT_EQ(out[6].align, TextAlign::Left);
    EXPECT_EQ(out[7].align, TextAlign::Center);
    // The break takes position 8, so i is at 9. The align tag is never closed and carries over the
    // break.
    EXPECT_EQ(out[9].align, TextAlign::Center);
}

TEST(RichText, WhatIsNotATagShowsAsText) {
    // Each pair is the input and the text it should show. Noparse tags vanish but keep the tags
    // inside them as text, up to the end if left open.
    const std::pair<const char*, const char*> cases[] = {
        {"<sprite=3>x", "<sprite=3>x"},       // unknown
        {"<color=blorp>x", "<color=blorp>x"}, // a value it can't take
        {"<size=-20>x", "<size=-20>x"},
        {"<b=1>x", "<b=1>x"},
        {"</color=red>x", "</color=red>x"},
        {"a<b", "a<b"}, // no ">"
        {"<>", "<>"},
        {"<noparse><b></noparse>x", "<b>x"},
        {"<NOPARSE><i>", "<i>"},
        {"中<文>", "中<文>"},
    };
    for (const auto& [text, shown] : cases) {
        auto out = Parse(text);
        EXPECT_EQ(Shown(out), shown) << text;
        for (const auto& character : out) {
            // The text alone could match while a tag still took effect, so every character must
            // also be unstyled.
            EXPECT_EQ(character.style, 0u) << text;
        }
    }
    // A "<" that starts no tag leaves the tags after it working.
    auto out = Parse("1 < 2 <b>3</b>");
    // The lone "<" must not pair with the ">" that ends "<b>", or the bold tag would be lost.
    EXPECT_EQ(Shown(out), "1 < 2 3");
    EXPECT_EQ(out.back().style, GlyphStyle::Bold);
    EXPECT_EQ(Shown(Parse("<b>x</b>", false)), "<b>x</b>");
}

} // namespace
} // namespace Engine
