/*
 * Checks which system language is derived from the locale variables when several of them are set
 * together. A helper records the environment when built, clears its variables before each table
 * row and puts the old values back when destroyed, so neither the user's session nor an earlier
 * row can decide a result.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

/// Sets the locale variables for one case and puts the old ones back afterwards.
class LocaleVariables {
public:
    LocaleVariables() {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt, apart from one set to an empty string, so that
            // the destructor unsets it again instead of leaving it empty.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~LocaleVariables() {
        for (const auto& [name, value] : saved) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }
    void Set(const std::vector<std::pair<const char*, const char*>>& values) {
        for (const char* name : names) {
            unsetenv(name);
        }
        for (const auto& [name, value] : values) {
            setenv(name, value, 1);
        }
    }

private:
    static constexpr const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST(Device, TheLanguageIsTheUsersLocaleInTheOrderProgramsReadIt) {
    LocaleVariables variables;
    struct Case {
        std::vector<std::pair<const char*, const char*>> values;
        SystemLanguage expected;
    };
    // LC_ALL and LC_MESSAGES each win over LANG. LANGUAGE is a list whose first entry is taken, so
    // "zh_TW:en" gives Chinese, but it doesn't count while the locale is C, and an empty one is
    // passed over.
    const Case cases[] = {
        {{{"LANG", "fr_FR.UTF-8"}}, SystemLanguage::French},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", "zh_CN.UTF-8"}}, SystemLanguage::ChineseSimplified},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, SystemLanguage::German},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "zh_TW:en"}}, SystemLanguage::ChineseTraditional},
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, SystemLanguage::Unknown},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, SystemLanguage::Unknown},
        {{{"LANGUAGE", ""}, {"LANG", "pt_BR.UTF-8"}}, SystemLanguage::Portuguese},
    };
    for (const Case& c : cases) {
        variables.Set(c.values);
        EXPECT_EQ(Device::Language(), c.expected) << c.values.front().first << "=" << c.values.front().second;
    }
}

} // namespace
} // namespace Engine
