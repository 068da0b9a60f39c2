/*
 * Checks which font, spacing, weight and text the font module gives to labels and world texts in a
 * language. The static VerifyFont leaves a label alone until Visitor::FontModule() has made the
 * module, so the tests that expect a font make that call first. Fonts are compared by resource
 * path, with "none" standing for no font.
 */
#include "framework/data/localization/FontModule.h"

#include "LocaleFixture.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Label.h"
#include "framework/core/Visitor.h"

#include <gmock/gmock.h>

using namespace OrlimGame;

namespace {

class Fonts : public LocaleTest {
protected:
    Engine::Ref<Engine::Label> MakeLabel(const std::string& text, bool rich) {
        auto label = Add<Engine::Label>(Rect("Label", {800, 200}));
        label->SetRich(rich);
        label->SetText(text);
        return label;
    }
    static std::string PathOf(const std::shared_ptr<Engine::Font>& font) { return font ? font->Path() : "none"; }
};

TEST_F(Fonts, NothingChangesUntilTheModuleIsMade) {
    auto label = MakeLabel("the quiet garden", true);
    FontModule::VerifyFont(*label, LabelTextFontType::Title, LanguageId::English);
    FontModule::VerifyFont(*label, LanguageId::English);
    EXPECT_FALSE(label->GetFont());
    EXPECT_EQ(label->Text(), "the quiet garden");
}

TEST_F(Fonts, EachLanguageHasItsEntryTheFirstOneWinningAndOthersTakeTheDefault) {
    FontModule& module = Visitor::FontModule();
    // ElementsAre asks for exactly one error: making the module reports the repeated entry, and
    // the lookups below still work.
    EXPECT_THAT(errors, testing::ElementsAre("Font重复!"));
    EXPECT_EQ(PathOf(module.GetFontByLanguage(LanguageId::English)), "Fonts/Latin");
    EXPECT_EQ(PathOf(module.GetFontByLanguage(LanguageId::Chinese)), "Fonts/Plain");

    auto plain = MakeLabel("x", false);
    FontModule::VerifyFont(*plain, LanguageId::English);
    EXPECT_EQ(PathOf(plain->GetFont()), "Fonts/Latin");
    auto mesh = World().CreateObject("Sign")->AddComponent<Engine::WorldText>();
    FontModule::VerifyFont(*mesh, LanguageId::Chinese);
    EXPECT_EQ(PathOf(mesh->GetFont()), "Fonts/Plain");
}

TEST_F(Fonts, RichLabelsTakeTheirVariantAndEnglishTitlesAreCapitalised) {
    Visitor::FontModule();
    auto title = MakeLabel("the quiet garden", true);
    FontModule::VerifyFont(*title, LabelTextFontType::Title, LanguageId::English);
    EXPECT_EQ(PathOf(title->GetFont()), "Fonts/Title");
    // The spacing of 5 and the bold come from the Title variant; the English entry's own spacing
    // is 2, as the Number case below shows.
    EXPECT_EQ(title->CharacterSpacing(), 5);
    EXPECT_TRUE(title->Bold());
    EXPECT_EQ(title->Text(), "The Quiet Garden");

    auto chinese = MakeLabel("the quiet garden", true);
    FontModule::VerifyFont(*chinese, LabelTextFontType::Title, LanguageId::Chinese);
    // The same key type and text as the English title, so only the language keeps the capitals
    // away.
    EXPECT_EQ(chinese->Text(), "the quiet garden");
    EXPECT_EQ(PathOf(chinese->GetFont()), "Fonts/Plain");

    // No Number variant: the entry's own font and spacing, and bold taken off while italic stays.
    auto number = MakeLabel("42", true);
    number->SetBold(true);
    number->SetItalic(true);
    FontModule::VerifyFont(*number, LabelTextFontType::Number, LanguageId::English);
    EXPECT_EQ(PathOf(number->GetFont()), "Fonts/Latin");
    EXPECT_EQ(number->CharacterSpacing(), 2);
    EXPECT_FALSE(number->Bold());
    EXPECT_TRUE(number->Italic());

    // Only the first letter of a word is raised. "OLD" keeps its capitals, the s after the
    // apostrophe begins no word, and "2nd" starts with a digit, so it stays as it is.
    EXPECT_EQ(FontModule::TitleCase("an OLD mill's wheel, 2nd time"), "An OLD Mill's Wheel, 2nd Time");
}

} // namespace
