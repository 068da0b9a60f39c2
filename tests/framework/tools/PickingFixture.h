/*
 * Prepares a complete windowed Application for picking tests and gives them helpers to add cameras
 * and objects. SetUp opens the window first, then registers types, adds services and the error
 * listener, and finally creates the scene with its main camera. Tests work through app and main
 * and can look in errors for what was logged.
 */
#pragma once

#include "engine/AllTypes.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "framework/FrameworkTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace OrlimGame::Testing {

/// A run with a window, a renderer, physics, pointer events and the interface over a 1920x1080 screen, every type of
/// the engine and the framework, and a main
/// camera that shows world point (x, y) at screen pixel (100 x, 100 y) from ten units before the plane z = 0.
class PickingTest : public ::testing::Test {
protected:
    static constexpr glm::vec2 screen{1920, 1080};

    void SetUp() override {
        // Must come before the window opens. The final 0 leaves a driver already set in the
        // environment in place.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        window = Engine::Window::Open(Engine::WindowOptions{}, error);
        ASSERT_TRUE(window) << error;
        Engine::RegisterAllTypes(app.Types());
        RegisterFrameworkTypes(app.Types());
        app.AddService(std::make_shared<Engine::Renderer>(window, screen));
        Engine::AddPicking(app, app.AddService(std::make_shared<Engine::Input>()));
        Engine::AddInterface(app, screen);
        app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
        app.GetWorld().CreateScene("Main");
        // An orthographic size of 5.4 shows 10.8 units over 1080 pixels, 100 pixels per unit. Half
        // the view is 9.6 by 5.4, so this position puts the world origin in a corner of the
        // screen.
        main = MakeCamera("Main Camera", {9.6f, 5.4f, -10});
        main->Owner().SetTag("MainCamera");
    }
    // Shuts down while errors, main and window still exist: they are declared after app and so are
    // destroyed before it.
    void TearDown() override { app.Shutdown(); }

    Engine::Ref<Engine::Camera> MakeCamera(const std::string& name, glm::vec3 position) {
        auto object = app.GetWorld().CreateObject(name);
        object->SetLocalPosition(position);
        auto camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(5.4f);
        return camera;
    }
    Engine::Ref<Engine::SceneObject> Place(const std::string& name, glm::vec3 position, int layer = 0) {
        auto object = app.GetWorld().CreateObject(name);
        object->SetLocalPosition(position);
        object->SetLayer(layer);
        return object;
    }
    static std::vector<std::string> Names(const std::vector<Engine::Ref<Engine::SceneObject>>& objects) {
        std::vector<std::string> names;
        for (const auto& object : objects) {
            // An empty reference keeps its place in the list, so a comparison also shows where
            // nothing was hit.
            names.push_back(object ? object->Name() : "<none>");
        }
        return names;
    }

    Engine::Application app;
    std::shared_ptr<Engine::Window> window;
    Engine::Ref<Engine::Camera> main;
    std::vector<std::string> errors;
};

} // namespace OrlimGame::Testing
