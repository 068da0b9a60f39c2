/*
 * Base fixture for the physics tests: it builds an Application with the physics service, registers
 * the scene and physics types, and collects every error logged from then on in `errors`. Tests
 * place objects through its helpers and read `errors` at the end to see that nothing went wrong
 * unnoticed.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/resources/EngineTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {

/// A run with the physics service and nothing else, and short ways to place colliders.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        RegisterSceneTypes(app.Types());
        RegisterPhysicsTypes(app.Types());
        app.GetLogger().AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) {
                // Copies the text, since the view need not outlive the call.
                errors.emplace_back(text);
            }
        });
    }

    Ref<SceneObject> Place(const std::string& name, glm::vec3 position, int layer = 0) {
        auto object = app.GetWorld().CreateObject(name);
        object->SetLocalPosition(position);
        object->SetLayer(layer);
        return object;
    }

    Ref<BoxCollider2D> Box(const std::string& name, glm::vec3 position, glm::vec2 size = {1, 1}, int layer = 0) {
        auto box = Place(name, position, layer)->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }

    // Keeps the order of the colliders, so tests can check how a query sorts its results.
    static std::vector<std::string> Names(const std::vector<Ref<Collider2D>>& colliders) {
        std::vector<std::string> names;
        for (const auto& collider : colliders) {
            names.push_back(collider->Owner().Name());
        }
        return names;
    }

    Application app;
    // Has to come after `app`, which its initialiser uses.
    Physics& physics = AddPhysics(app);
    std::vector<std::string> errors;
};

} // namespace Engine::Testing
