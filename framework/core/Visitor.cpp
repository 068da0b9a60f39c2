/*
 * Keeps the shared services in the running application's RunState, so nothing here outlives a run.
 * Services that a launcher stores sit in typed slots, while the event center, settings, cameras
 * and interface objects share one Members instance. Reaching either raises std::logic_error when
 * no application runs; IsReady answers false instead.
 */
#include "framework/core/Visitor.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/DriverManager.h"
#include "framework/core/EventCenter.h"
#include "framework/core/GameCenter.h"
#include "framework/core/RunState.h"
#include "framework/core/loading/LoaderEngine.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/settings/OrlimSetting.h"
#include "framework/core/tools/MainThreadManager.h"

namespace OrlimGame {
namespace {

/// What the registry holds in one run.
struct Members {
    std::shared_ptr<OrlimGame::EventCenter> eventCenter;
    std::shared_ptr<OrlimSetting> setting;
    Engine::Ref<Engine::Camera> sceneCamera;
    Engine::Ref<Engine::Camera> uiCamera;
    Engine::Ref<Engine::Canvas> rootCanvas;
    Engine::Ref<Engine::SceneObject> popUiLayer;
};

// Made on the first call in a run. The reference stays good for the run, as RunState holds the
// instance through a shared pointer.
Members& Held() {
    return *RunState::Of().Single<Members>();
}

} // namespace

EventCenter& Visitor::EventCenter() {
    Members& members = Held();
    if (!members.eventCenter) {
        members.eventCenter = std::make_shared<OrlimGame::EventCenter>();
    }
    return *members.eventCenter;
}

Engine::Ref<DriverManager> Visitor::Driver() {
    return DriverManager::Instance();
}

Engine::Ref<MainThreadManager> Visitor::MainThread() {
    return MainThreadManager::Instance();
}

bool Visitor::IsReady() {
    // Find, not Of, so that the question can be asked with no application running.
    RunState* state = RunState::Find();
    return state && state->isReady;
}

void Visitor::SetIsReady(bool value) {
    RunState::Of().isReady = value;
}

std::shared_ptr<OrlimSetting> Visitor::Settings() {
    Members& members = Held();
    // A destroyed asset still leaves a non-null pointer, hence the second test. A failed load
    // leaves null, so the next call tries again.
    if (!members.setting || members.setting->IsDestroyed()) {
        auto* resources = Engine::Application::Current()->FindService<Engine::Resources>();
        members.setting = resources ? resources->Load<OrlimSetting>("OrlimSetting") : nullptr;
        if (!members.setting) {
            Engine::Log::Error("项目未设置OrlimSetting");
        }
    }
    return members.setting;
}

const std::shared_ptr<GameCenter>& Visitor::GameCenter() {
    // Even a read creates the slot and so fixes its place in the release order: if this is
    // mentioned before Logic, the logic manager is let go first. The returned reference is to the
    // slot itself, so a later store shows through it; copy the pointer to keep a service alive.
    return RunState::Of().Slot<OrlimGame::GameCenter>();
}

void Visitor::SetGameCenter(std::shared_ptr<OrlimGame::GameCenter> value) {
    RunState::Of().Slot<OrlimGame::GameCenter>() = std::move(value);
}

const std::shared_ptr<LogicManager>& Visitor::Logic() {
    return RunState::Of().Slot<LogicManager>();
}

void Visitor::SetLogic(std::shared_ptr<LogicManager> value) {
    RunState::Of().Slot<LogicManager>() = std::move(value);
}

const std::shared_ptr<BaseLoaderEngine>& Visitor::Loader() {
    // The slot is keyed by the base type, so an engine of any derived class is found here; a slot
    // asked for by the derived type would be a separate one.
    return RunState::Of().Slot<BaseLoaderEngine>();
}

void Visitor::SetLoader(std::shared_ptr<BaseLoaderEngine> value) {
    RunState::Of().Slot<BaseLoaderEngine>() = std::move(value);
}

Engine::Ref<Engine::Camera> Visitor::SceneCamera() {
    Members& members = Held();
    // While no main camera is found the Ref stays empty, so each call looks again.
    if (!members.sceneCamera) {
        members.sceneCamera = Engine::Camera::Main();
    }
    return members.sceneCamera;
}

const Engine::Ref<Engine::Camera>& Visitor::UICamera() {
    // Unlike the scene camera, this is not looked up when empty; it stays so until the setter is
    // called.
    return Held().uiCamera;
}

void Visitor::SetUICamera(Engine::Ref<Engine::Camera> value) {
    Held().uiCamera = std::move(value);
}

const Engine::Ref<Engine::Canvas>& Visitor::rootCanvas() {
    return Held().rootCanvas;
}

void Visitor::SetRootCanvas(Engine::Ref<Engine::Canvas> value) {
    Held().rootCanvas = std::move(value);
}

const Engine::Ref<Engine::SceneObject>& Visitor::PopUiLayer() {
    return Held().popUiLayer;
}

void Visitor::SetPopUiLayer(Engine::Ref<Engine::SceneObject> value) {
    Held().popUiLayer = std::move(value);
}

} // namespace OrlimGame
