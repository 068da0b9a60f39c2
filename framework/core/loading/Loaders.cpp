/*
 * Runs each load as a coroutine on the frame hub and turns its outcome into the node action's
 * callbacks. OnStartImplement hands the work to StartOnHub; engine loads are polled once a frame,
 * report progress and end in FinishCallBack or, for a scene with a failure text, FailCallBack. A
 * loader that keeps its routine has it stopped on disposal through StopOnHub.
 */
#include "framework/core/loading/Loaders.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/core/DriverManager.h"

namespace OrlimGame {
namespace {

Engine::Routine StartOnHub(Engine::Task<> work) {
    auto hub = DriverManager::Instance();
    if (!hub) {
        Engine::Log::Warning("a load was asked for while the frame hub is gone");
        // The empty routine means the work was not started, so the loader stays incomplete.
        return {};
    }
    return hub->StartOneRoutine(std::move(work));
}

void StopOnHub(Engine::Routine& routine) {
    if (routine) {
        if (auto hub = DriverManager::Instance()) {
            hub->StopOneRoutine(routine);
        }
        routine = {};
    }
}

} // namespace

std::shared_ptr<Engine::Template> UILoader::Asset() const {
    if (!IsComplete() || !resourceRequest) {
        return nullptr;
    }
    return resourceRequest->Get<Engine::Template>();
}

void UILoader::OnStartImplement() {
    cacheRoutine = StartOnHub(Work());
}

Engine::Task<> UILoader::Work() {
    auto request = Engine::Service<Engine::Resources>().LoadAsync<Engine::Template>(path);
    // A request found done at the third check gives two progress reports and finishes three frames
    // after the start; one done at once gives no report and finishes a frame later.
    while (!request->IsDone()) {
        ProgressCallBack(request->Progress());
        co_await Engine::NextFrame();
    }
    // One more step on the finished request, so that completion never comes in the frame the load did.
    co_await Engine::NextFrame();
    // Must precede FinishCallBack: Asset() needs the request, and a completion handler may call it
    // at once.
    resourceRequest = request;
    FinishCallBack();
}

void UILoader::OnDisposeHandle() {
    StopOnHub(cacheRoutine);
}

void SceneLoader::OnStartImplement() {
    cacheRoutine = StartOnHub(Work());
}

Engine::Task<> SceneLoader::Work() {
    auto load = Engine::Service<Engine::SceneLoader>().LoadAsync(sceneName, loadMode);
    while (!load->IsDone()) {
        ProgressCallBack(load->Progress());
        co_await Engine::NextFrame();
    }
    co_await Engine::NextFrame();
    if (!load->Failure().empty()) {
        FailCallBack(load->Failure());
    } else {
        FinishCallBack();
    }
}

void SceneLoader::OnDisposeHandle() {
    StopOnHub(cacheRoutine);
}

void CustomUILoader::OnStartImplement() {
    StartOnHub(Work());
}

Engine::Task<> CustomUILoader::Work() {
    // The application's function may fail; the load then reports nothing, as the error is its to report.
    try {
        asset = co_await startHandle(path);
    } catch (const std::exception& error) {
        Engine::Log::Error("loading the template {} failed: {}", path, error.what());
        co_return;
    }
    FinishCallBack();
}

void CustomSceneLoader::OnStartImplement() {
    // Kept in the inherited cacheRoutine, so disposal stops the custom step and the scene load
    // alike, as CustomWork awaits Work inside the same routine.
    cacheRoutine = StartOnHub(CustomWork());
}

Engine::Task<> CustomSceneLoader::CustomWork() {
    try {
        co_await startHandle(sceneName);
    } catch (const std::exception& error) {
        Engine::Log::Error("loading the scene {} failed: {}", sceneName, error.what());
        co_return;
    }
    co_await Work();
}

} // namespace OrlimGame
