/*
 * Checks the rule that certain characters, such as a comma, must not begin a line. SymbolProcess
 * is a routine that sets the text, waits for the layout, and then moves a character down or
 * changes the font size, repeating over later frames until nothing is left to correct. The tests
 * therefore start it, run a number of frames and only then compare the text. Plain labels are
 * corrected in view, while rich ones stay transparent and report through a callback when done.
 */
#include "framework/data/localization/TextSymbolProcessing.h"

#include "LocaleFixture.h"
#include "engine/ui/Label.h"

#include <gmock/gmock.h>

using namespace OrlimGame;

namespace {

class LineStart : public LocaleTest {
protected:
    void SetUp() override {
        LocaleTest::SetUp();
        // Five and a half characters wide: five full-width characters fit and the sixth wraps. The
        // line breaks expected below rest on this.
        auto rect = Rect("Text", {size * 5.5f, 1000});
        label = Add<Engine::Label>(rect);
        label->SetRich(false);
        label->SetFontSize(size);
        symbols = Add<TextSymbolProcessing>(rect);
    }
    /// Runs a pass over the text and the frames after it; the routine's state when they are over.
    bool Process(const std::string& text, int frames = 6) {
        auto routine = symbols->StartRoutine(symbols->SymbolProcess(label, text, false));
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
        return routine.Running();
    }
    static constexpr float size = 100;
    Engine::Ref<Engine::Label> label;
    Engine::Ref<TextSymbolProcessing> symbols;
};

TEST_F(LineStart, ListedCharactersNeverBeginALine) {
    EXPECT_TRUE(symbols->HasDefault());
    EXPECT_EQ(symbols->DefaultSize(), size);
    const std::pair<std::string, std::string> cases[] = {
        {"一二三", "一二三"},                       // fits on one line
        {"一二三四五，六七", "一二三四\n五，六七"}, // the wrap takes the character before down
        {"ab\n，cd", "a\nb，cd"},                   // an explicit break moves one character earlier
        {"，一二", "，一二"},                       // the first line is never examined
        {"\n，a", "\n，a"},                         // nothing before the break to move
        {"一\r\n二", "一\n二"},
        {"a\n", "a"}, // a trailing break goes
    };
    for (const auto& [text, expected] : cases) {
        // A routine still running after the six frames would mean that the text never settled.
        EXPECT_FALSE(Process(text)) << text;
        EXPECT_EQ(label->Text(), expected) << text;
        EXPECT_EQ(label->FontSize(), size) << "not above the default: " << text;
    }
}

TEST_F(LineStart, ATrailingBreakLowersASizeAboveTheDefaultAndEndlessCorrectionsEnd) {
    Frame(); // the size recorded at the start
    label->SetFontSize(size + 10);
    EXPECT_FALSE(Process("a\n"));
    EXPECT_EQ(label->Text(), "a");
    // The size of 110 is above the recorded default of 100, so removing the trailing break also
    // takes off 2, which leaves 108. In the cases above the size equals the default and stays.
    EXPECT_EQ(label->FontSize(), size + 8);

    // Moving this break gives back the same text, which would repeat every frame.
    EXPECT_FALSE(Process("a\n\n，", 3));
    EXPECT_EQ(label->Text(), "a\n\n，");
    // Goes back to the size recorded at the start, not to the last one set.
    symbols->RestoreFontSize(*label);
    EXPECT_EQ(label->FontSize(), size);
}

TEST_F(LineStart, ARichLabelStaysTransparentUntilItsTextIsFinal) {
    auto rect = Rect("Rich", {size * 5.5f, 1000});
    auto rich = Add<Engine::Label>(rect);
    rich->SetFontSize(size);
    int calls = 0;
    symbols->StartRoutine(symbols->SymbolProcess(rich, "<color=red>一二三四五</color>，六七八九十一二",
                                                 Engine::Delegate<void()>([&] { ++calls; }), false));
    std::vector<float> alphas;
    for (int i = 0; i < 8; ++i) {
        Frame();
        alphas.push_back(rich->GetColor().a);
    }
    EXPECT_EQ(calls, 1);
    // The comma would begin the second line, so 五 goes down with it. The break lands inside the
    // color tag, and the tags themselves stay whole.
    EXPECT_EQ(rich->Text(), "<color=red>一二三四\n五</color>，六七八九十一二")
        << "a break placed among the code points, tags counted";
    EXPECT_EQ(alphas.front(), 0);
    EXPECT_EQ(alphas.back(), 1);
}

TEST_F(LineStart, ARichLabelWaitsUntilItIsOnAndALastLineMarkGrowsTheFont) {
    auto rect = Rect("Rich", {size * 5.5f, 1000});
    auto rich = Add<Engine::Label>(rect);
    rich->SetFontSize(size);
    rect->Owner().SetActive(false);
    int calls = 0;
    // The routine belongs to symbols, whose own object stays on, so it can keep waiting while the
    // label's object is off.
    symbols->StartRoutine(
        symbols->SymbolProcess(rich, "一二三四五，", Engine::Delegate<void()>([&] { ++calls; }), false));
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_EQ(calls, 0) << "waits while its object is off";
    EXPECT_EQ(rich->GetColor().a, 0);
    rect->Owner().SetActive(true);
    // Leaves room for two frames in each of the maxPasses passes, and two more to finish.
    for (int i = 0; i < 2 * TextSymbolProcessing::maxPasses + 2; ++i) {
        Frame();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rich->GetColor().a, 1);
    EXPECT_EQ(rich->Text(), "一二三四五，") << "the last line's mark is answered by the size, not by a break";
    // The width is 550, so above a size of 110 five characters no longer fit. Then 五 wraps
    // together with the comma and begins the last line as character 4, counted from 0.
    EXPECT_GT(rich->FontSize(), size);
    EXPECT_EQ(rich->Layout().Lines().back().firstCharacter, 4) << "until the character before goes down with it";
}

} // namespace
