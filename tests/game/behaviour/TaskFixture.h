#pragma once

#include "engine/behaviour/BehaviourTree.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/game/support/GameFixture.h"

#include <string>

namespace Quarrow::Testing {

/// Ticks the run's trees once a frame, in the animate phase.
void AddTrees(Engine::Application& app);
/// Runs the tree file's text on `owner`; its first tick comes with the next frame.
Engine::Ref<Engine::BehaviourTree> RunTree(Engine::Application& app, const Engine::Ref<Engine::SceneObject>& owner,
                                           const std::string& text);

/// A logged-in chapter whose trees tick once a frame, with the records the scene tasks use and a scene to put the
/// trees' objects in.
struct TaskFixture : GameFixture {
    Engine::Ref<Engine::Scene> scene;
    int writes = 0;

    TaskFixture();

    /// A root object of the scene, or a child of `parent`.
    Engine::Ref<Engine::SceneObject> Object(const std::string& name,
                                            const Engine::Ref<Engine::SceneObject>& parent = {});
    /// Runs the tree file's text on `owner` (a new object "Tree" when none is given); its first tick comes with
    /// the next frame.
    Engine::Ref<Engine::BehaviourTree> Run(const std::string& text, Engine::Ref<Engine::SceneObject> owner = {});
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            app.Frame(0.1f);
        }
    }
};

} // namespace Quarrow::Testing
