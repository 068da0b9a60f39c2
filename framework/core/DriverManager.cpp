#include "framework/core/DriverManager.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/RunState.h"

namespace OrlimGame {
namespace {

/// The hub of this run, kept where the registry keeps its services.
struct Hub {
    Engine::Ref<DriverManager> instance;
};

} // namespace

Engine::Ref<DriverManager> DriverManager::Instance() {
    RunState* state = RunState::Find();
    if (!state || state->driverDestroyed) {
        return {};
    }
    auto hub = state->Single<Hub>();
    if (!hub->instance) {
        Engine::World& world = Engine::Application::Current()->GetWorld();
        Engine::Ref<Engine::SceneObject> object = world.CreateObject(objectName, world.KeptScene());
        hub->instance = object->AddComponent<DriverManager>();
    }
    return hub->instance;
}

void DriverManager::Awake() {
    RunState& state = RunState::Of();
    state.Single<Hub>()->instance = Engine::Ref<DriverManager>(this);
    state.driverDestroyed = false;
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
    if (RunState* state = RunState::Find()) {
        state->driverDestroyed = true;
    }
}

} // namespace OrlimGame
