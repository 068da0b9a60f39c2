#include "engine/text/LineBreaks.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// The characters that must not begin a line in Chinese text, as the game's labels give them.
const std::u32string noLineStart = U"！？，。《》）():“‘、；+·#￥”【】—<>!,.";

/// Breaks `text` with wide characters two units across and others one, and shows its lines with "|" between.
std::string Break(std::u32string_view text, float width, std::u32string_view rule = noLineStart) {
    std::vector<float> advances;
    for (char32_t code : text) {
        advances.push_back(IsWideCharacter(code) ? 2.0f : 1.0f);
    }
    std::vector<std::pair<int, int>> lines;
    BreakLines(text, advances, advances, width, rule, lines);
    std::string shown;
    for (size_t i = 0; i < lines.size(); ++i) {
        shown += (i ? "|" : "") + EncodeUtf8(text.substr(lines[i].first, lines[i].second - lines[i].first));
    }
    return shown;
}

struct BreakCase {
    std::u32string text;
    float width;
    std::string lines;
};

TEST(LineBreaks, WrapsAtSpacesBetweenWideCharactersAndWithinLongRuns) {
    const BreakCase cases[] = {
        {U"aaa bbb ccc", 7, "aaa bbb |ccc"}, // the space hangs past the line's end
        {U"aaa bbb ccc", 8, "aaa bbb |ccc"},
        {U"aaa  bbb", 4, "aaa  |bbb"},         // so do several
        {U"中文字符测试", 6, "中文字|符测试"}, // any two Chinese characters
        {U"ab中文cd", 5, "ab中|文cd"},         // and Latin next to Chinese
        {U"abcdefghij", 4, "abcd|efgh|ij"},    // a run longer than the line is cut
        {U"ab abcdefgh", 4, "ab |abcd|efgh"},
        {U"ab\ncd", 0, "ab\n|cd"}, // line breaks always break
        {U"ab\n", 0, "ab\n|"},     // and a last one leaves an empty line
        {U"", 5, ""},
        {U"a b", 0, "a b"}, // no width, no wrapping
        {U"x", 0.5f, "x"},  // a line keeps at least one character
    };
    for (const BreakCase& test : cases) {
        EXPECT_EQ(Break(test.text, test.width), test.lines) << EncodeUtf8(test.text) << " in " << test.width;
    }
}

TEST(LineBreaks, NoListedCharacterBeginsAWrappedLine) {
    // Three Chinese characters fill the line; each listed character after them takes the third one down.
    for (char32_t listed : noLineStart) {
        std::u32string text = U"一二三";
        text += listed;
        text += U"四";
        const std::string expected = "一二|三" + EncodeUtf8(std::u32string(1, listed)) + "四";
        EXPECT_EQ(Break(text, 6), expected) << "U+" << std::hex << static_cast<uint32_t>(listed);
        // Without the rule the listed character would begin the line.
        EXPECT_EQ(Break(text, 6, U"").substr(0, 10), "一二三|");
    }
}

TEST(LineBreaks, TheRuleMovesAsFarAsItCanAndNoFurther) {
    const BreakCase cases[] = {
        {U"一二三！？四", 6, "一二|三！？|四"}, // two listed marks go down with the character before them
        {U"，，，，", 4, "，，|，，"},          // a line of nothing but listed marks keeps its wrap
        {U"，一二", 100, "，一二"},             // the first line may start with one
        {U"aaaa,", 4, "aaa|a,"},                // a cut run
        {U"hello world,", 11, "hello |world,"}, // a comma after a word never reaches the line's start
        {U"ab，\n，c", 10, "ab，\n|，c"},       // explicit line breaks are the author's
    };
    for (const BreakCase& test : cases) {
        EXPECT_EQ(Break(test.text, test.width), test.lines) << EncodeUtf8(test.text) << " in " << test.width;
    }
}

} // namespace
} // namespace Engine
