/*
 * Gives each save test its own application and a temporary folder that is removed afterwards.
 * Stores made through Store() write below that folder, where Write and Read reach the same files
 * directly, so a test can prepare a file or check what was saved. Log lines are sorted into errors
 * and infos as they arrive, and Advance moves the application's clock frame by frame. SaveLog
 * subscribes to one store and counts from the moment it is made.
 */
#pragma once

#include "engine/core/Application.h"
#include "framework/data/save/SaveDataForFile.h"

#include <gmock/gmock.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace OrlimGame::Testing {

/// A running application with a fresh save folder, and the log's error lines.
struct SaveFixture : testing::Test {
    // Before the application, which may still log and save while it ends.
    std::filesystem::path root;
    std::vector<std::string> errors;
    // Takes each line that isn't an error, whatever its level.
    std::vector<std::string> infos;
    Engine::Application app;

    SaveFixture() {
        // mkdtemp replaces the six X's in place, so it needs a writable string of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-saves-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        // Lets the stores' trace lines through to the listener.
        app.GetLogger().SetMinimum(Engine::LogLevel::Info);
        app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
            (level == Engine::LogLevel::Error ? errors : infos).emplace_back(text);
        });
    }
    ~SaveFixture() override {
        // With an error code, a folder that can't be removed doesn't throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::string Path() const { return root.string(); }
    // Has to match where the store puts its files: "settings" is savedatas/settings.sav under
    // root.
    std::filesystem::path DataFile(const std::string& name) const { return root / "savedatas" / (name + ".sav"); }
    std::shared_ptr<SaveDataForFile> Store(const std::string& fileName = "savedata", const std::string& userId = "",
                                           std::shared_ptr<BaseSaveSetting> setting = nullptr) {
        // A null setting leaves the store with its defaults, such as an interval of 5.
        return SaveDataForFile::Create(userId, Path(), fileName, std::move(setting));
    }
    void Write(const std::filesystem::path& file, std::string_view contents) const {
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the contents are on file
        // before the store looks. Binary mode keeps the bytes as given.
        std::ofstream(file, std::ios::binary) << contents;
    }
    static std::string Read(const std::filesystem::path& file) {
        // A file that doesn't exist reads as the empty string.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> Names(const std::filesystem::path& folder) const {
        std::vector<std::string> names;
        std::error_code missing;
        // With the error code, a missing folder gives an empty list instead of an exception.
        for (auto& entry : std::filesystem::directory_iterator(root / folder, missing)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified; sorting makes the names comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
    /// Game time passes in frames of a tenth of a second, the longest the clock counts.
    void Advance(float seconds) {
        // The margin absorbs rounding in the sum of tenths: Advance(1) runs ten frames, without an
        // eleventh when the sum ends just short of 1.
        for (float passed = 0; passed < seconds - 0.001f; passed += 0.1f) {
            app.Frame(0.1f);
        }
    }
    /// Loads and expects success.
    static void Load(BaseSaveData& store, const std::string& slotName = "") {
        bool loaded = false;
        store.LoadData(
            slotName, [&](const std::string&) { loaded = true; },
            [](const std::string&, const std::string& reason) { ADD_FAILURE() << reason; });
        // Expects the callback to have run before LoadData returns. A failure here ends only this
        // helper, and the calling test goes on.
        ASSERT_TRUE(loaded);
    }
};

/// Counts a store's saves and records its failures.
struct SaveLog {
    int saved = 0;
    int ended = 0;
    std::vector<std::string> failures;

    explicit SaveLog(BaseSaveData& store) {
        // A log made before Load counts the save that follows the load; one made after it starts
        // from zero.
        store.OnSaveSuccessHandle += [this](const std::string&) { ++saved; };
        store.OnSaveEndHandle += [this](const std::string&) { ++ended; };
        store.OnSaveErrorHandle +=
            [this](const std::string&, const std::string& reason) { failures.push_back(reason); };
    }
};

} // namespace OrlimGame::Testing
