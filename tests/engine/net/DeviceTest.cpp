/*
 * Checks how a locale string becomes a SystemLanguage, which environment variables supply that
 * string, and what is reported about the system and the network. The tests that read the
 * environment first unset the variables that outrank LANG, so that the settings of the machine
 * they run on cannot decide the result.
 */
#include "engine/platform/Device.h"

#include "Environment.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

TEST(DeviceTest, NamesTheLanguageOfALocale) {
    // For Chinese the script or region decides, and a bare "zh" counts as simplified. Letter case,
    // the separator and the encoding make no difference, and "iw" is the older code for Hebrew.
    const std::vector<std::pair<const char*, SystemLanguage>> cases = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"zh-Hans-SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"en_US.UTF-8", SystemLanguage::English},
        {"EN", SystemLanguage::English},
        {"pt-BR", SystemLanguage::Portuguese},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"iw_IL", SystemLanguage::Hebrew},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"tlh", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(Device::LanguageOfLocale(locale), language) << locale;
    }
    // Pins the numbers themselves: a language inserted earlier in the enum would shift them and
    // fail here.
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
}

TEST(DeviceTest, ReadsTheLanguageFromTheEnvironment) {
    EnvironmentScope environment;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        environment.Set(name, std::nullopt);
    }
    environment.Set("LANG", "zh_TW.UTF-8");
    EXPECT_EQ(Device::Language(), SystemLanguage::ChineseTraditional);
    environment.Set("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(Device::Language(), SystemLanguage::French);
    // Now none of the four variables is set.
    environment.Set("LANG", std::nullopt);
    EXPECT_EQ(Device::Language(), SystemLanguage::Unknown);
}

TEST(DeviceTest, TakesTheLocaleVariablesInTheOrderProgramsReadThem) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> values;
        SystemLanguage expected;
    };
    // LANG is French unless a case replaces it, so French as a result means that the case's own
    // variable was passed over, as the empty LANGUAGE is. LANGUAGE may hold a list, of which the
    // first entry wins here.
    const Case cases[] = {
        {{{"LC_ALL", "zh_CN.UTF-8"}}, SystemLanguage::ChineseSimplified},
        {{{"LC_MESSAGES", "de_DE.UTF-8"}}, SystemLanguage::German},
        {{{"LANGUAGE", "zh_TW:en"}}, SystemLanguage::ChineseTraditional},
        {{{"LANGUAGE", "de"}, {"LANG", "C"}}, SystemLanguage::Unknown}, // the C locale shows no language
        {{{"LC_ALL", "C.UTF-8"}}, SystemLanguage::Unknown},
        {{{"LANGUAGE", ""}}, SystemLanguage::French},
    };
    for (const Case& c : cases) {
        EnvironmentScope environment;
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            environment.Set(name, std::nullopt);
        }
        // Set before the case's own values, so that a case can still replace it, as the one with
        // "C" does.
        environment.Set("LANG", "fr_FR.UTF-8");
        for (const auto& [name, value] : c.values) {
            environment.Set(name, value);
        }
        EXPECT_EQ(Device::Language(), c.expected) << c.values.front().first << "=" << c.values.front().second;
    }
}

TEST(DeviceTest, NamesTheSystemAndCountsLoopbackAsReachable) {
    // The trailing space demands that something follows the system's name.
    EXPECT_TRUE(Device::OperatingSystem().starts_with("Linux ")) << Device::OperatingSystem();
    EXPECT_FALSE(Device::Model().empty());
    // The tests run where only the loopback interface is up.
    EXPECT_TRUE(Device::NetworkReachable());
}

} // namespace
} // namespace Engine::Testing
