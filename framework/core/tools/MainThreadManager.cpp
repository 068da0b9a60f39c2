/*
 * Collects jobs in a list and, once a frame, runs the completions of those marked finished.
 * Instance finds or makes the one manager through a Holder kept in the RunState, and Awake writes
 * to that same Holder. AddThread lists a job that is marked later, while RunAction and
 * AddImmediatelyThread list one that is already marked; Update takes both kinds out again. The
 * list has no lock, so it belongs to the main thread, and only a job's atomic flag may be set from
 * another.
 */
#include "framework/core/tools/MainThreadManager.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/RunState.h"

#include <algorithm>

namespace OrlimGame {
namespace {

/// The manager of this run, kept where the registry keeps its services.
struct Holder {
    Engine::Ref<MainThreadManager> instance;
};

} // namespace

void MainThreadDelegete::Finished() {
    // Emptied before the call, so a second Finished() does nothing and the completion may store a
    // new handle in this job without having it cleared afterwards.
    auto handle = std::move(finishHandle);
    finishHandle = nullptr;
    if (handle) {
        handle();
    }
}

Engine::Ref<MainThreadManager> MainThreadManager::Instance() {
    RunState* state = RunState::Find();
    if (!state) {
        return {};
    }
    auto holder = state->Single<Holder>();
    if (!holder->instance) {
        Engine::World& world = Engine::Application::Current()->GetWorld();
        Engine::Ref<Engine::SceneObject> object = world.CreateObject(objectName, world.KeptScene());
        holder->instance = object->AddComponent<MainThreadManager>();
    }
    return holder->instance;
}

bool MainThreadManager::IsInit() {
    RunState* state = RunState::Find();
    // Only looks the holder up, so asking never makes a manager; no run state, no holder and an
    // empty instance all give false.
    auto holder = state ? state->FindSingle<Holder>() : nullptr;
    return holder && holder->instance;
}

void MainThreadManager::Awake() {
    // Registers a manager that came to life by another way than Instance(), so that Instance()
    // returns it instead of making a second.
    RunState::Of().Single<Holder>()->instance = Engine::Ref<MainThreadManager>(this);
    Owner().GetScene()->GetWorld().KeepAcrossLoads(Owner());
}

void MainThreadManager::AddThread(const std::shared_ptr<MainThreadDelegete>& thread) {
    if (thread && std::find(delegeteList.begin(), delegeteList.end(), thread) == delegeteList.end()) {
        delegeteList.push_back(thread);
    }
}

void MainThreadManager::AddImmediatelyThread(const std::shared_ptr<MainThreadDelegete>& thread) {
    if (thread) {
        thread->isFinish = true;
        AddThread(thread);
    }
}

void MainThreadManager::RunAction(std::function<void()> handle) {
    AddImmediatelyThread(std::make_shared<MainThreadDelegete>(std::move(handle)));
}

void MainThreadManager::RemoveThread(const std::shared_ptr<MainThreadDelegete>& thread) {
    std::erase(delegeteList, thread);
}

void MainThreadManager::Update() {
    // Jobs added behind the current place by a completion are reached in this same walk.
    for (size_t i = 0; i < delegeteList.size();) {
        // The copied pointer keeps the job alive once the list drops its own, and an index stays
        // usable when a completion grows the list.
        std::shared_ptr<MainThreadDelegete> job = delegeteList[i];
        if (!job->isFinish) {
            ++i;
            continue;
        }
        // Unlisted before its completion runs, so that the completion may list it again.
        delegeteList.erase(delegeteList.begin() + static_cast<std::ptrdiff_t>(i));
        job->Finished();
    }
}

} // namespace OrlimGame
