/*
 * Follows a localized label from the moment it is enabled, through changes of language, until it
 * is switched off or destroyed. An enabled label with a key reads its text from the manager and
 * listens for CHANGED, so the tests compare both the shown text and the number of listeners.
 * Labels are built while their object is off, because enabling is what reads the key. The later
 * tests cover fonts, tags and the line-start rule, and the last one draws the labels and counts
 * lit pixels.
 */
#include "framework/data/localization/LocalizationLabel.h"

#include "LocaleFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/text/Font.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Label.h"
#include "framework/core/EventName.h"
#include "framework/core/Visitor.h"
#include "framework/data/localization/FontModule.h"
#include "framework/data/localization/TextSymbolProcessing.h"

#include <gmock/gmock.h>

using namespace OrlimGame;

namespace {

class Labels : public LocaleTest {
protected:
    /// A localized label with its key set before it is switched on, as a template gives it.
    Engine::Ref<LocalizationLabel> Localized(const std::string& key, bool rich = false, glm::vec2 position = {},
                                             float width = 1600) {
        auto rect = Rect("Label" + key, {width, 300}, position);
        // Kept off while the parts are added, so that the label is enabled once, at the end, with
        // its text component and key in place. With the object on, the label would be enabled
        // before it had a key.
        rect->Owner().SetActive(false);
        auto text = Add<Engine::Label>(rect);
        text->SetRich(rich);
        text->SetFontSize(120);
        auto localized = Add<LocalizationLabel>(rect);
        localized->key = key;
        rect->Owner().SetActive(true);
        return localized;
    }
    static std::string Shown(const Engine::Ref<LocalizationLabel>& label) {
        return label->Owner().GetComponent<Engine::Label>()->Text();
    }
    size_t Listeners() { return Manager().Events().ListenerCount(EventName::CHANGED); }
};

TEST_F(Labels, AnEnabledLabelShowsItsTextAndFollowsEachChange) {
    Manager().Init(LanguageId::English, LanguageId::None, LanguageId::English);
    auto hello = Localized("hello");
    auto missing = Localized("title");
    EXPECT_EQ(Shown(hello), "Hello");
    EXPECT_EQ(hello->CurrentText(), "Hello");
    Manager().ChangeLanguage(LanguageId::Chinese);
    EXPECT_EQ(Shown(hello), "你好");
    // The Chinese table lacks this key, so the label is emptied instead of keeping what it showed
    // before.
    EXPECT_EQ(Shown(missing), "") << "no text in this language";

    hello->Owner().SetActive(false);
    Manager().ChangeLanguage(LanguageId::English);
    // While it is off the label does not hear the change, so it still shows Chinese although the
    // manager is already in English. Enabling it reads the text again.
    EXPECT_EQ(Shown(hello), "你好");
    hello->Owner().SetActive(true);
    EXPECT_EQ(Shown(hello), "Hello");
}

TEST_F(Labels, ALabelEnabledBeforeInitNeitherShowsNorListensUntilEnabledAgain) {
    auto early = Localized("hello");
    Manager().Init(LanguageId::Chinese, LanguageId::None, LanguageId::English);
    EXPECT_EQ(Shown(early), "");
    // Init announces CHANGED, but this label was enabled too early to have added a listener, so
    // the event passes it by.
    EXPECT_EQ(Listeners(), 0u);
    early->Owner().SetActive(false); // leaves a listener it never added, harmlessly
    early->Owner().SetActive(true);
    EXPECT_EQ(Shown(early), "你好");
    EXPECT_EQ(Listeners(), 1u);
}

TEST_F(Labels, AKeyGivenLaterShowsOnceAndAnEmptiedKeyStillLeavesOnDestroy) {
    Manager().Init(LanguageId::English, LanguageId::None, LanguageId::English);
    auto later = Localized("");
    EXPECT_EQ(Listeners(), 0u);
    // Gives a key to a label that was enabled without one. The text appears at once, but no
    // listener is added, which is why the change of language below leaves it in English.
    later->ChangeLocalization("hello");
    EXPECT_EQ(Shown(later), "Hello");
    EXPECT_TRUE(later->Owner().GetComponent<TextSymbolProcessing>()) << "the line-start rule came with the text";
    Manager().ChangeLanguage(LanguageId::Chinese);
    EXPECT_EQ(Shown(later), "Hello") << "it never listened";

    auto listening = Localized("hello");
    EXPECT_EQ(Listeners(), 1u);
    // The key is emptied after the listener was added. Leaving the event must not depend on the
    // key, or the count would stay at 1 and the event would keep a listener for a destroyed label.
    listening->key = "";
    World().Destroy(listening->OwnerRef());
    // Gives the destruction a frame to take effect before the listeners are counted.
    Frame();
    EXPECT_EQ(Listeners(), 0u);
}

TEST_F(Labels, TagsPassUnlessConvertedAndAPlainTextComesBeforeARichOne) {
    Manager().Init(LanguageId::English, LanguageId::None, LanguageId::English);
    auto raw = Localized("lamp");
    EXPECT_EQ(Shown(raw), "<hl>Lamp</hl> is lit");

    auto rect = Rect("Both", {1600, 300});
    rect->Owner().SetActive(false);
    auto plain = Add<Engine::Label>(rect);
    plain->SetRich(false);
    auto rich = Add<Engine::Label>(rect);
    auto both = Add<LocalizationLabel>(rect);
    both->key = "lamp";
    both->useRichTag = true;
    rect->Owner().SetActive(true);
    EXPECT_EQ(plain->Text(), "<color=red>Lamp</color> is lit");
    // One label is served for each localized label: the plain one is taken although the rich one
    // is enabled too, and the rich one stays empty.
    EXPECT_EQ(rich->Text(), "");

    plain->SetEnabled(false);
    auto richOnly = Localized("lamp", true);
    richOnly->useRichTag = true;
    // Localized has already switched the label on and shown the raw text, so the flag takes effect
    // only when the text is fetched again.
    richOnly->UpdateLocalize();
    EXPECT_EQ(Shown(richOnly), "<color=red>Lamp</color> is lit");
}

TEST_F(Labels, EveryKindOfTextTakesTheTextAndTheFontOfTheNewLanguage) {
    // The module has to exist before the labels are enabled, since VerifyFont changes nothing
    // without it.
    Visitor::FontModule();
    Manager().Init(LanguageId::English, LanguageId::None, LanguageId::English);
    // Builds a world text the way Localized builds an interface label: key, richness and font type
    // are set while the object is off, and enabling applies them together.
    auto world = [&](const std::string& key, bool rich, LabelTextFontType type) {
        auto object = World().CreateObject("Sign" + key);
        object->SetActive(false);
        auto mesh = object->AddComponent<Engine::WorldText>();
        mesh->SetRich(rich);
        auto localized = object->AddComponent<LocalizationLabel>();
        localized->key = key;
        localized->labelTextFontType = type;
        object->SetActive(true);
        return mesh;
    };
    auto fontOf = [](const auto& text) { return text->GetFont() ? text->GetFont()->Path() : "none"; };
    auto ui = Localized("hello")->Owner().GetComponent<Engine::Label>();
    auto sign = world("hello", false, LabelTextFontType::Title);
    auto banner = world("title", true, LabelTextFontType::Title);
    EXPECT_EQ(fontOf(ui), "Fonts/Latin");
    EXPECT_EQ(sign->Text(), "Hello");
    // The sign asks for the Title type like the banner, but it is not rich, so it gets the entry's
    // own font and not the variant's.
    EXPECT_EQ(fontOf(sign), "Fonts/Latin");
    EXPECT_EQ(banner->Text(), "The Quiet Garden") << "a rich English title";
    EXPECT_EQ(fontOf(banner), "Fonts/Title");

    Manager().ChangeLanguage(LanguageId::Chinese);
    EXPECT_EQ(fontOf(ui), "Fonts/Plain");
    EXPECT_EQ(sign->Text(), "你好");
    EXPECT_EQ(fontOf(sign), "Fonts/Plain");
    // The key has no Chinese text, yet the font still moves to the new language: an empty text
    // does not skip the font step.
    EXPECT_EQ(banner->Text(), "");
    EXPECT_EQ(fontOf(banner), "Fonts/Plain");
}

TEST_F(Labels, ChangeLocalizationRunsTheLineStartRuleOnTheTextItShows) {
    Manager().Init(LanguageId::Chinese, LanguageId::None, LanguageId::English);
    // At the size of 120 set by Localized, a width of 660 holds five and a half full-width
    // characters. The comma is the sixth and would begin the second line, so the break goes before
    // 五, the fifth.
    auto narrow = Localized("", false, {}, 660);
    narrow->ChangeLocalization("long");
    EXPECT_EQ(Shown(narrow), "一二三四五，六七") << "shown at once, corrected once laid out";
    // The correction needs a finished layout to know where lines begin, so it comes frames later;
    // four are enough for this text.
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    EXPECT_EQ(Shown(narrow), "一二三四\n五，六七");
    EXPECT_EQ(narrow->Owner().GetComponents<TextSymbolProcessing>().size(), 1u);
    // Sets the uncorrected text again, so the rule has to run afresh, on the component that is
    // already there.
    narrow->ChangeLocalization("long");
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    EXPECT_EQ(Shown(narrow), "一二三四\n五，六七") << "a second text reuses the component";
    EXPECT_EQ(narrow->Owner().GetComponents<TextSymbolProcessing>().size(), 1u);

    auto rich = Localized("", true);
    rich->ChangeLocalization("hello");
    EXPECT_EQ(Shown(rich), "你好");
    EXPECT_FALSE(rich->Owner().GetComponent<TextSymbolProcessing>()) << "the rule runs on plain labels only";
}

// The label as the player sees it, drawn by the software renderer before and after a change of language.
class DrawnLabels : public Labels {
protected:
    void BeforeCanvas() override {
        Labels::BeforeCanvas();
        // The last argument, 0, keeps a driver already chosen in the environment; without one,
        // SDL's dummy driver is used, which needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        window = Engine::Window::Open(Engine::WindowOptions{}, error);
        // A failed ASSERT returns from this function at once, so no renderer is made for a missing
        // window.
        ASSERT_TRUE(window) << error;
        app.AddService(std::make_shared<Engine::Renderer>(window));
        // A black background keeps the empty screen out of the pixels that Lit counts.
        World().CreateObject("Camera")->AddComponent<Engine::Camera>()->SetClearColor({0, 0, 0, 1});
    }
    /// The frame's picture, kept as a file when QUARROW_CAPTURES names a folder.
    Engine::Image Shot(const std::string& name) {
        Frame();
        auto image = app.Service<Engine::Renderer>().Capture();
        EXPECT_TRUE(image);
        if (const char* captures = std::getenv("QUARROW_CAPTURES"); image && captures) {
            std::string error;
            image->SavePng(std::filesystem::path(captures) / (name + ".png"), error);
        }
        // A failed capture has been recorded by the EXPECT above; the empty image lets the test go
        // on, with no lit pixels in it.
        return image ? *image : Engine::Image();
    }
    /// The lit pixels of the left and the right half of the screen.
    static std::pair<int, int> Lit(const Engine::Image& image) {
        std::pair<int, int> lit{0, 0};
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // The red channel alone serves as brightness. Values up to 128 of 255 are left
                // out, and with them the dimmer pixels at the edges of letters.
                if (image.At(x, y).r > 128) {
                    (x < image.width / 2 ? lit.first : lit.second) += 1;
                }
            }
        }
        return lit;
    }
    std::shared_ptr<Engine::Window> window;
};

TEST_F(DrawnLabels, LabelsFollowAChangeOfLanguageInBothScripts) {
    Manager().Init(LanguageId::English, LanguageId::None, LanguageId::English);
    // The labels stand on either side of the centre, so that Lit can count them separately in the
    // two halves.
    auto left = Localized("hello", false, {-900, 0});
    auto right = Localized("long", false, {900, 0});
    const Engine::Image english = Shot("labels-english");
    Manager().ChangeLanguage(LanguageId::Chinese);
    const Engine::Image chinese = Shot("labels-chinese");
    Manager().ChangeLanguage(LanguageId::English);
    const Engine::Image back = Shot("labels-english-again");

    const auto [helloLit, longLit] = Lit(english);
    const auto [niHaoLit, chineseLit] = Lit(chinese);
    // A floor for the count: without it a label that was not drawn at all could still pass the
    // checks for difference below.
    EXPECT_GT(helloLit, 200);
    EXPECT_GT(niHaoLit, 200);
    EXPECT_GT(chineseLit, 200);
    EXPECT_NE(helloLit, niHaoLit) << "the left label was drawn again in the new script";
    EXPECT_NE(longLit, chineseLit);
    // The pairs are equal only if both halves have the same counts as in the first picture.
    EXPECT_EQ(Lit(back), Lit(english)) << "and back again, pixel for pixel";
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
