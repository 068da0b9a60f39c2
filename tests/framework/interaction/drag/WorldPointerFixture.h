#pragma once

#include "../../tools/PickingFixture.h"
#include "engine/physics/Collider2D.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace OrlimGame::Testing {

/// The picking run with presses, moves and drags fed through the real input, at world points.
class WorldPointerTest : public PickingTest {
protected:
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
};

} // namespace OrlimGame::Testing
