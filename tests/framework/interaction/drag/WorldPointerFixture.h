#pragma once

#include "engine/AllTypes.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/resources/EngineTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceTypes.h"
#include "framework/FrameworkTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace OrlimGame::Testing {

/// A run with a renderer, physics, pointer events and the interface over a 1920x1080 screen, the framework's types,
/// and a main camera that shows world point (x, y) at screen pixel (100 x, 100 y).
class WorldPointerTest : public ::testing::Test {
protected:
    static constexpr glm::vec2 screen{1920, 1080};

    void SetUp() override {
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
        auto eye = app.GetWorld().CreateObject("Main Camera");
        eye->SetLocalPosition({9.6f, 5.4f, -10});
        eye->SetTag("MainCamera");
        eye->AddComponent<Engine::Camera>()->SetOrthographicSize(5.4f);
    }
    void TearDown() override { app.Shutdown(); }

    Engine::World& World() { return app.GetWorld(); }
    Engine::Input& Feed() { return app.Service<Engine::Input>(); }

    /// An object at a world point with a 2x2 box collider, so that it can be pressed.
    Engine::Ref<Engine::SceneObject> Touchable(const std::string& name, glm::vec2 position, int layer = 0) {
        auto object = World().CreateObject(name);
        object->SetLocalPosition(glm::vec3(position, 0));
        object->SetLayer(layer);
        object->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 2});
        return object;
    }
    static glm::vec2 Screen(glm::vec2 world) { return world * 100.0f; }

    void Frame(const std::function<void(Engine::Input&)>& events = {}) {
        if (events) {
            events(Feed());
        }
        app.Frame(1.0f / 60);
        Feed().EndFrame();
    }
    void Press(glm::vec2 world, int button = 0) {
        Frame([&](Engine::Input& input) {
            input.PointerMoved(Screen(world));
            input.ButtonDown(button, Screen(world));
        });
    }
    void Move(glm::vec2 world) {
        Frame([&](Engine::Input& input) { input.PointerMoved(Screen(world)); });
    }
    void Release(glm::vec2 world, int button = 0) {
        Frame([&](Engine::Input& input) {
            input.PointerMoved(Screen(world));
            input.ButtonUp(button, Screen(world));
        });
    }
    /// Presses at `from`, moves to `to` in steps and lets go there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            Move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        }
        Release(to);
    }

    Engine::Application app;
    std::shared_ptr<Engine::Window> window;
    std::vector<std::string> errors;
};

} // namespace OrlimGame::Testing
