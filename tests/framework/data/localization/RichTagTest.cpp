/*
 * Checks how project tags in a text are rewritten into the tags that the label's renderer knows.
 * CovertText looks at each tag in turn, splits it into name and value, and replaces it if the
 * settings have a match; otherwise the tag stays as written. The last test runs without any
 * settings.
 */
#include "LocaleFixture.h"
#include "framework/core/Visitor.h"
#include "framework/data/localization/RichTagManager.h"
#include "framework/data/localization/RichTagSettings.h"

#include <gmock/gmock.h>

using namespace OrlimGame;

namespace {

class RichTags : public LocaleTest {
protected:
    std::string Covert(const std::string& text) { return Visitor::RichTag().CovertText(text); }
};

TEST_F(RichTags, ProjectTagsBecomeRendererTagsAndOthersPassUnchanged) {
    Manager().Init(LanguageId::English, LanguageId::None, LanguageId::English);
    // Case does not matter in a tag name. A value may be a named one, such as warn, or go through
    // as given, such as blue, and a "<" that is never closed is ordinary text.
    const std::pair<std::string, std::string> cases[] = {
        {"a <hl>lamp</hl>.", "a <color=red>lamp</color>."},
        {"<HL>x</Hl>", "<color=red>x</color>"},
        {"<hl=warn>x</hl>", "<color=#FF8000FF>x</color>"},
        {"<hl=blue/>x", "<color=blue>x"},
        {"<b>bold</b> <u>", "<b>bold</b> <u>"},
        {"1 < 2 and <hl", "1 < 2 and <hl"},
        {"<greet> you", "Hello you"},
        {"<greet=Hi> you", "Hi you"},
        {"<gone>!", "<gone>!"},
        {"<q>灯</q>", "「灯」"},
        {"<>", "<>"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Covert(text), expected) << text;
    }
    // Unknown and unfinished tags are kept without an error.
    EXPECT_TRUE(errors.empty());
}

TEST_F(RichTags, TagNamesAndValuesSplitAtTheFirstEquals) {
    std::string tag, value;
    // Both pairs of brackets are stripped, leaving hl=a=b. The name is hl, the value ends at the
    // second equals sign, and b is dropped.
    RichTagManager::GetTagKeyAndValue("<<hl=a=b>>", tag, value);
    EXPECT_EQ(tag, "hl");
    EXPECT_EQ(value, "a");
    // Both outputs still hold the earlier result, so an empty tag has to clear them.
    RichTagManager::GetTagKeyAndValue("", tag, value);
    EXPECT_EQ(tag, "");
    EXPECT_EQ(value, "");

    RichTextReplaceData replace;
    replace.replaceTag = "color";
    // The slash is skipped so that a closing tag matches as well; the rest must be the whole name.
    EXPECT_TRUE(replace.IsMatch("/COLOR"));
    EXPECT_FALSE(replace.IsMatch("colour"));
    EXPECT_EQ(RichTextReplaceData::TagChoices().front(), (DropdownItem{"b(加粗)", "b"}));
}

TEST(RichTagsWithoutSettings, EachTagIsLoggedAndKept) {
    Engine::Application bare;
    std::vector<std::string> logged;
    bare.GetLogger().AddListener([&](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Error) {
            logged.emplace_back(text);
        }
    });
    bare.AddService(std::make_shared<Engine::Resources>());
    EXPECT_EQ(RichTagManager::Instance().CovertText("<hl>x</hl> y"), "<hl>x</hl> y");
    // One error for the opening tag and one for the closing tag.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "项目未设置RichTagSettings"), 2);
}

} // namespace
