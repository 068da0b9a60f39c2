/*
 * Gives a test an application with a temporary folder of data files. The constructor empties the
 * folder, starts collecting errors and registers the scene types; the test then writes its files
 * and calls Open, which adds the services and the frame step that drives them. After that, Frame
 * moves loading forward.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A run with a pack of files that each test writes for itself, and the log's error lines collected.
struct PackFixture : testing::Test {
    std::filesystem::path folder;
    std::vector<std::string> errors;
    Engine::Application app;
    // Null until Open has run, as is the scene loader below.
    Engine::Resources* resources = nullptr;
    Engine::SceneLoader* scenes = nullptr;

    PackFixture() {
        // The fixture's address in the name keeps fixtures that exist at the same time apart.
        // Addresses are reused, so anything left under the same name is removed first.
        folder = std::filesystem::temp_directory_path() /
                 ("quarrow-pack-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
        Engine::RegisterSceneTypes(app.Types());
    }
    ~PackFixture() override {
        // The app is shut down while its files still exist; the folder goes afterwards.
        app.Shutdown();
        std::filesystem::remove_all(folder);
    }

    void Write(const std::string& path, const std::string& text) {
        // An ofstream does not create folders, so those in the path are made first.
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << text;
    }
    // Call after writing the files: the index is made when the folder is added.
    void Open() {
        resources = &app.AddService(std::make_shared<Engine::Resources>());
        resources->AddFolder(folder);
        Engine::RegisterTemplateLoader(*resources, app.Types(), app.GetWorld());
        scenes = &app.AddService(std::make_shared<Engine::SceneLoader>(app.GetWorld(), *resources, app.Types()));
        app.AddFrameStep(Engine::FramePhase::Platform, [this] {
            // Finished assets are handed over before the scene loader steps, so a scene waiting
            // for them can go on in the same frame.
            resources->FinishLoads();
            scenes->Step();
        });
    }
    void Frame() {
        // Waiting here makes tests independent of how fast the background threads are: work
        // already queued is done before the frame collects it.
        resources->WaitForBackground();
        app.Frame(1.0f / 60);
    }
    bool ErrorMentions(const std::string& text) const {
        for (const auto& error : errors) {
            if (error.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};
