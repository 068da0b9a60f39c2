/*
 * Gives code outside the scene a place in the frame loop through one hub object per run. Instance
 * finds or makes the hub, Awake records it in the run's state, and the update methods pass the
 * engine's calls on to the chains. OnDestroy marks the hub as gone, after which Instance returns
 * nothing instead of making another.
 */
#include "framework/core/DriverManager.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/RunState.h"

namespace OrlimGame {
namespace {

/// The hub of this run, kept where the registry keeps its services; once it was destroyed, none is made again.
struct Hub {
    Engine::Ref<DriverManager> m_instance;
    bool isDestroy = false;
};

} // namespace

Engine::Ref<DriverManager> DriverManager::Instance() {
    RunState* state = RunState::Find();
    // The null test comes first because the second half reads through state.
    if (!state || state->Single<Hub>()->isDestroy) {
        return {};
    }
    auto hub = state->Single<Hub>();
    if (!hub->m_instance) {
        Engine::World& world = Engine::Application::Current()->GetWorld();
        // Made in the kept scene, so loading another scene does not take the hub with it.
        Engine::Ref<Engine::SceneObject> object = world.CreateObject(objectName, world.KeptScene());
        hub->m_instance = object->AddComponent<DriverManager>();
    }
    return hub->m_instance;
}

void DriverManager::Awake() {
    auto hub = RunState::Of().Single<Hub>();
    // Also covers a hub that was not made by Instance, which then finds this one and creates no
    // second.
    hub->m_instance = Engine::Ref<DriverManager>(this);
    hub->isDestroy = false;
    Owner().GetScene()->GetWorld().KeepAcrossLoads(Owner());
}

Engine::Routine DriverManager::StartOneRoutine(Engine::Task<> routine) {
    if (!routine) {
        return {};
    }
    return StartRoutine(std::move(routine));
}

void DriverManager::StopOneRoutine(const Engine::Routine& routine) {
    if (routine) {
        StopRoutine(routine);
    }
}

void DriverManager::Update() {
    if (!updateHandle.Empty()) {
        updateHandle();
    }
}

void DriverManager::LateUpdate() {
    if (!lateUpdateHandle.Empty()) {
        lateUpdateHandle();
    }
}

void DriverManager::FixedUpdate() {
    if (!fixedUpdateHandle.Empty()) {
        fixedUpdateHandle();
    }
}

void DriverManager::OnDestroy() {
    // Uses Find, as the run's state may already be gone when the object is destroyed.
    if (RunState* state = RunState::Find()) {
        state->Single<Hub>()->isDestroy = true;
    }
}

} // namespace OrlimGame
