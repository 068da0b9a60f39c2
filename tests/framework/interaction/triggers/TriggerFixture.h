#pragma once

#include "engine/AllTypes.h"
#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/FrameworkTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace OrlimGame::Testing {

/// A run with physics and every type of the framework, stepped a sixteenth of a second a frame so that delays add up
/// exactly, and a scene loader over the trigger fixtures.
class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() {
        Engine::RegisterAllTypes(app.Types());
        RegisterFrameworkTypes(app.Types());
        app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
    }
    /// The scenes unload while the test's own members still live, since areas call their lists as they go.
    void TearDown() override { app.Shutdown(); }

    void LoadScene(const std::string& name) {
        auto& resources = app.AddService(std::make_shared<Engine::Resources>());
        resources.AddFolder(QUARROW_TRIGGER_FIXTURES);
        auto& scenes = app.AddService(std::make_shared<Engine::SceneLoader>(app.GetWorld(), resources, app.Types()));
        app.AddFrameStep(Engine::FramePhase::Platform, [&resources, &scenes] {
            resources.FinishLoads();
            scenes.Step();
        });
        scenes.Load(name);
    }
    Engine::Ref<Engine::SceneObject> Find(const std::string& name) { return app.GetWorld().ActiveScene()->Find(name); }
    Engine::Ref<Engine::SceneObject> Object(const std::string& name) { return app.GetWorld().CreateObject(name); }
    void Seconds(float seconds) {
        for (float passed = 0; passed < seconds; passed += step) {
            app.Frame(step);
        }
    }

    static constexpr float step = 0.0625f;
    Engine::Application app;
    Engine::Physics& physics = Engine::AddPhysics(app);
    std::vector<std::string> errors;
};

} // namespace OrlimGame::Testing
