#pragma once

#include "engine/core/Application.h"
#include "framework/core/Visitor.h"
#include "framework/data/save/SaveDataManager.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Quarrow::Testing {

/// A running application with every type of the game, a fresh data folder, a pack folder of the test's own and the
/// log's lines. `Login()` loads the save stores as the game's login does.
struct GameFixture : testing::Test {
    // Before the application, which may still log and save while it ends.
    std::filesystem::path root;
    std::vector<std::string> errors;
    std::vector<std::string> infos;
    Engine::Application app;

    GameFixture();
    ~GameFixture() override;

    /// Loads the stores with slots, as the game's login does; expects success.
    void Login();
    static OrlimGame::SaveDataManager& Saves() { return *OrlimGame::Visitor::SaveData(); }

    std::filesystem::path DataFile(const std::string& name) const {
        return root / "data" / "savedatas" / (name + ".sav");
    }
    void Write(const std::filesystem::path& file, std::string_view contents) const {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }
    /// A file of the test's pack, by its pack path with extension.
    void Pack(const std::string& path, std::string_view contents) const { Write(root / "pack" / path, contents); }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    /// Game time passes in frames of a tenth of a second.
    void Advance(float seconds) {
        for (float passed = 0; passed < seconds - 0.001f; passed += 0.1f) {
            app.Frame(0.1f);
        }
    }
};

} // namespace Quarrow::Testing
