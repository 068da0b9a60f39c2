/*
 * Ties the launcher script to the application's life. Awake subscribes to the pause, focus and
 * quit chains and opens the registry, Start launches, and OnDestroy unsubscribes. In between, each
 * notice is passed to the hub found in the registry at that moment, and is dropped while there is
 * none.
 */
#include "framework/core/BaseFrameWork.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/EventName.h"
#include "framework/core/GameCenter.h"
#include "framework/core/Visitor.h"

namespace OrlimGame {

// Makes the private method callable by this string.
void BaseFrameWork::Describe(Engine::TypeBuilder<BaseFrameWork>& type) {
    type.Base<Engine::Script>().Method("FakeLowMemory", &BaseFrameWork::FakeLowMemory);
}

void BaseFrameWork::Awake() {
    Engine::Application& app = *Engine::Application::Current();
    app.GetWorld().KeepAcrossLoads(Owner());
    // The chains hold a binding to this object, so each Add here needs its matching Remove in
    // OnDestroy. A launcher that overrides Awake has to call this one, or it gets neither notices
    // nor a ready registry.
    app.onPause.Add(Engine::Bind(this, &BaseFrameWork::OnApplicationPause));
    app.onFocus.Add(Engine::Bind(this, &BaseFrameWork::OnApplicationFocus));
    app.onQuit.Add(Engine::Bind(this, &BaseFrameWork::OnApplicationQuit));
    // Has to come before OnInitialized, where the launcher stores its services.
    Visitor::SetIsReady(true);
    OnInitialized();
}

void BaseFrameWork::Start() {
    OnLaunch();
}

void BaseFrameWork::OnDestroy() {
    Engine::Application& app = *Engine::Application::Current();
    // A fresh binding of the same object and method is what identifies the entry to remove.
    app.onPause.Remove(Engine::Bind(this, &BaseFrameWork::OnApplicationPause));
    app.onFocus.Remove(Engine::Bind(this, &BaseFrameWork::OnApplicationFocus));
    app.onQuit.Remove(Engine::Bind(this, &BaseFrameWork::OnApplicationQuit));
}

void BaseFrameWork::OnApplicationPause(bool paused) {
    if (const auto& hub = Visitor::GameCenter()) {
        hub->Internal_OnApplicationPause(paused);
    }
}

void BaseFrameWork::OnApplicationFocus(bool hasFocus) {
    if (const auto& hub = Visitor::GameCenter()) {
        hub->Internal_OnApplicationFocus(hasFocus);
    }
}

void BaseFrameWork::OnApplicationQuit() {
    if (const auto& hub = Visitor::GameCenter()) {
        hub->Internal_OnApplicationQuit();
    }
}

void BaseFrameWork::FakeLowMemory() {
    if (const auto& hub = Visitor::GameCenter()) {
        hub->DispatchEvent(EventName::LOW_MEMORY);
    }
}

} // namespace OrlimGame
