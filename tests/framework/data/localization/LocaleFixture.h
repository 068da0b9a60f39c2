/*
 * Prepares a run in which the localization code reads tables and fonts from folders on disk and
 * the device's language from environment variables. BeforeCanvas sets the locale, fills a
 * temporary folder with font links, then registers types, folders and loaders. TearDown ends the
 * base's run before it removes the folder and puts the variables back. Info messages gather in
 * infos, where tests can look for them.
 */
#pragma once

#include "../../../engine/ui/InterfaceFixture.h"
#include "engine/AllTypes.h"
#include "engine/resources/Resources.h"
#include "engine/text/Font.h"
#include "engine/text/Fonts.h"
#include "framework/FrameworkTypes.h"
#include "framework/data/localization/LocalizationManager.h"
#include "framework/data/tables/TextResource.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// A run with the interface, the framework's types and a pack of the localization fixtures, its three fonts
/// linked to the system's, with the device's language set through the environment.
class LocaleTest : public Engine::Testing::InterfaceTest {
protected:
    void BeforeCanvas() override {
        SetLocale("fr_FR.UTF-8");
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-locale-XXXXXX").string();
        // mkdtemp writes the folder's real name over the six X's, so it needs the string's own
        // writable buffer.
        folder = mkdtemp(pattern.data());
        std::filesystem::create_directories(folder / "Fonts");
        for (const char* name : {"Plain", "Latin", "Title"}) {
            std::filesystem::create_symlink(Engine::Fonts::systemFontFile,
                                            folder / "Fonts" / (std::string(name) + ".ttf"));
        }
        Engine::RegisterAllTypes(app.Types());
        OrlimGame::RegisterFrameworkTypes(app.Types());
        auto& resources = app.AddService(std::make_shared<Engine::Resources>());
        resources.AddFolder(QUARROW_LOCALE_FIXTURES);
        resources.AddFolder(folder);
        Engine::RegisterFontLoader(resources);
        OrlimGame::RegisterFrameworkLoaders(resources, app.Types());
        app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Info) {
                infos.emplace_back(text);
            }
        });
    }
    void TearDown() override {
        InterfaceTest::TearDown();
        // The fonts are symbolic links, and remove_all deletes the links without following them to
        // the system's font file.
        std::filesystem::remove_all(folder);
        for (const auto& [name, value] : saved) {
            // A variable that was not set before is unset again, not left behind as an empty
            // string.
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

    /// The device's language from now on, as the user's locale says it.
    void SetLocale(const std::string& locale) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            // The first call fills saved with four entries. Later calls skip this, so the values
            // kept are those from before the test and not ones the test set.
            if (saved.size() < 4) {
                const char* old = std::getenv(name);
                saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            }
            // The other three take precedence over LANG, so they are cleared to let LANG alone
            // decide.
            unsetenv(name);
        }
        setenv("LANG", locale.c_str(), 1);
    }

    OrlimGame::LocalizationManager& Manager() { return OrlimGame::LocalizationManager::Instance(); }

    std::filesystem::path folder;
    std::vector<std::string> infos;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};
