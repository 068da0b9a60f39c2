/*
 * Exercises the localization manager and its two kinds of table: the list of languages and the
 * texts of one language. Init picks the primary and secondary languages, loads their texts and
 * then announces CHANGED; before it the manager has no language and gives no texts. Several tests
 * load another language table or set another locale before they make a manager, because the
 * default language is worked out from both. The last two tests look at how rows are decoded and
 * how the lists for choosing a text are built and kept.
 */
#include "LocaleFixture.h"
#include "framework/core/EventName.h"
#include "framework/core/Visitor.h"

#include <gmock/gmock.h>

using namespace OrlimGame;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Localization : public LocaleTest {
protected:
    /// Counts "CHANGED", and records the greeting each listener would read.
    void Listen() {
        Manager().AddListener(EventName::CHANGED, EventHandle<>([this] {
                                  ++changes;
                                  // The text is read inside the handler, which proves that the new
                                  // table is in place before the event goes out. A "-" would mark
                                  // a listener called too early.
                                  seen.push_back(Manager().GetLocalization("hello").value_or("-"));
                              }));
    }
    int changes = 0;
    std::vector<std::string> seen;
};

TEST_F(Localization, NothingChangesBeforeInitAndASecondInitIsIgnored) {
    EXPECT_EQ(&Visitor::Localization(), &Manager());
    Listen();
    Manager().ChangeLanguage(LanguageId::English);
    Manager().Reload();
    // The listener was already there, so a count of 0 means that neither call announced anything.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Manager().CurrentLanguage(), LanguageId::None);
    EXPECT_FALSE(Manager().GetLocalization("hello"));

    Manager().Init(LanguageId::Chinese, LanguageId::English, LanguageId::English);
    EXPECT_TRUE(Manager().IsInit());
    EXPECT_THAT(seen, ElementsAre("你好")) << "listeners read the new texts";
    EXPECT_EQ(Manager().GetSecondaryLocalization("hello"), "Hello");
    EXPECT_EQ(Manager().SecondaryLanguage(), LanguageId::English);
    EXPECT_THAT(infos, testing::Contains("[LocalizationManager]初始化：primaryLanguage=Chinese "
                                         "secondaryLanguage=English preferDefaultLanguage=English"));

    // Cleared so that the message from the first Init cannot be mistaken for one from the second.
    infos.clear();
    Manager().Init(LanguageId::English, LanguageId::None, LanguageId::Chinese);
    EXPECT_EQ(Manager().CurrentLanguage(), LanguageId::Chinese);
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(infos, testing::Not(testing::Contains(HasSubstr("初始化"))));
}

TEST_F(Localization, ChangingLanguageReloadsOnlyANewLanguageButAlwaysAnnounces) {
    Manager().Init(LanguageId::English, LanguageId::None, LanguageId::English);
    Listen();
    // The address of the first row tells the same table apart from one read again with equal
    // content.
    const LocalizeVO* before = &Manager().PrimaryLocalizeCfg().ConfigList().front();
    Manager().ChangeLanguage(LanguageId::English);
    EXPECT_EQ(&Manager().PrimaryLocalizeCfg().ConfigList().front(), before) << "the same table, not read again";
    Manager().ChangeLanguage(LanguageId::Chinese);
    Manager().ChangeSecondaryLanguage(LanguageId::English);
    // Listen came after Init, so there are three events: the language already in use, Chinese, and
    // the new secondary language. The last one leaves the primary greeting as it was, hence 你好
    // twice.
    EXPECT_THAT(seen, ElementsAre("Hello", "你好", "你好"));
    EXPECT_EQ(Manager().GetSecondaryLocalization("hello"), "Hello");
    EXPECT_FALSE(Manager().GetLocalization("title")) << "an id the table lacks gives none";
}

TEST_F(Localization, TheDefaultLanguageFollowsTheDeviceThenThePreferenceThenTheTable) {
    // The language table is reached through a static function, so the file loaded for a case is
    // the one that the case's new manager reads.
    LanguageCfg& languages = LocalizationManager::LanguageCfg();
    struct Case {
        const char* table;
        const char* locale;
        LanguageId prefer;
        LanguageId expected;
    };
    // A device language with a row wins. French has none, so the preference decides; zh_TW is not
    // matched to Chinese and German has no row, so the choice falls to the table: English in the
    // first, Chinese in language_first. With the empty table even a matching device and preference
    // give English.
    const Case cases[] = {
        {"Config/language", "zh_CN.UTF-8", LanguageId::English, LanguageId::Chinese},
        {"Config/language", "en_GB.UTF-8", LanguageId::Chinese, LanguageId::English},
        {"Config/language", "fr_FR.UTF-8", LanguageId::Chinese, LanguageId::Chinese},
        {"Config/language", "zh_TW.UTF-8", LanguageId::German, LanguageId::English},
        {"Config/language_first", "fr_FR.UTF-8", LanguageId::German, LanguageId::Chinese},
        {"Config/language_empty", "zh_CN.UTF-8", LanguageId::Chinese, LanguageId::English},
    };
    for (const Case& c : cases) {
        languages.LoadFile(c.table);
        SetLocale(c.locale);
        // A new manager for each case, because a second Init on the same one would be ignored.
        auto manager = std::make_shared<LocalizationManager>();
        manager->Init(LanguageId::None, LanguageId::None, c.prefer);
        EXPECT_EQ(manager->DefaultLanguage(), c.expected) << c.table << " " << c.locale;
        EXPECT_EQ(manager->CurrentLanguage(), c.expected) << "Init with -1 takes the default";
    }
    SetLocale("C");
    EXPECT_EQ(LocalizationManager::DeviceLanguage(), LanguageId::None);
    SetLocale("zh_CN.UTF-8");
    EXPECT_EQ(LocalizationManager::DeviceLanguage(), LanguageId::Chinese);
}

TEST_F(Localization, AMissingLanguageRowShowsTheFirstLanguageUnderTheRequestedId) {
    Manager().Init(LanguageId::German, LanguageId::None, LanguageId::English);
    EXPECT_EQ(Manager().CurrentLanguage(), LanguageId::German);
    EXPECT_EQ(Manager().GetLocalization("hello"), "Hello");
    EXPECT_EQ(Manager().GetLanguageConfig(LanguageId::German).id, "English");
    // A table can be built and read for a language other than the current one: German is selected
    // here, and the Chinese texts still come out.
    EXPECT_EQ(Manager().Internal_CreateLocalizationCfg(LanguageId::Chinese)->GetText("hello"), "你好");
}

TEST_F(Localization, LanguageRowsDecodeByMemberNameAndANumberIsLogged) {
    LanguageCfg& languages = LocalizationManager::LanguageCfg();
    languages.LoadFile("Config/language_first");
    EXPECT_EQ(languages.GetFirstLanguage().displayName, "简体中文");
    EXPECT_EQ(languages.GetLanguageData(LanguageId::English).file, "lang_en");
    EXPECT_TRUE(languages.GetLanguageData(LanguageId::English).inited);
    // A known language without a row gives back a row that is not inited, so callers can tell it
    // from a real one.
    EXPECT_FALSE(languages.GetLanguageData(LanguageId::Thai).inited);
    EXPECT_FALSE(languages.HasLanguage(LanguageId::Thai));
    // A number outside the enum also gives back a row carrying that number, but this one is
    // logged, by its number since it has no member name.
    EXPECT_EQ(languages.GetLanguageData(static_cast<LanguageId>(99)).languageId, static_cast<LanguageId>(99));
    EXPECT_THAT(errors, testing::Contains("语言id配置错误：99"));
    EXPECT_THAT(errors, testing::Contains("语言id配置错误：Klingon")) << "a row naming no language is skipped";
    EXPECT_EQ(languages.ConfigList().size(), 3u);

    auto choices = LanguageVO::SelectionList();
    EXPECT_EQ(choices.size(), 42u);
    EXPECT_EQ(choices.front().value, "Afrikaans");
    // An item's name joins the row's language id and its file; the display name, 简体中文, is not
    // used.
    languages.InitEditorItems();
    EXPECT_EQ(languages.EditorItems().front()->displayName, "Chinese(lang_zh)");
}

TEST_F(Localization, TheSelectionListIsFilteredCutToCharactersAndKeptUntilTheTableIsRead) {
    Manager().Init(LanguageId::Chinese, LanguageId::None, LanguageId::English);
    LocalizationCfg& texts = Manager().PrimaryLocalizeCfg();
    const auto& list = texts.GetSelectionList("lamp", 5);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].stringValue, "lamp");
    // The whole label would be lamp(灯亮了). Four letters and the bracket make five characters, and
    // the dots come on top of the limit.
    EXPECT_EQ(list[0].guiLabel, "lamp(...") << "five characters";
    // An empty filter would match all three texts, so the single item shows that the list made for
    // "lamp" comes back whatever the arguments are.
    EXPECT_EQ(texts.GetSelectionList("", 0).size(), 1u) << "the first list is handed out again";

    // Reading the table again drops the kept list, so the full one can be built below.
    Manager().Reload();
    EXPECT_THAT(LocalizationCfg::TextDropDownItems(),
                ElementsAre(DropdownItem{"hello(你好)", "hello"}, DropdownItem{"lamp(灯亮了)", "lamp"},
                            DropdownItem{"long(一二三四五，六七)", "long"}));
}

} // namespace
