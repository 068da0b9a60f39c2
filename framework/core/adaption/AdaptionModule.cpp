/*
 * Builds one adaption on the object that owns the root camera and one on the object that owns the
 * root canvas, then hands camera and canvas back through them. Create runs Init before it returns,
 * so callers receive a module whose two adaptions already exist. Visitor's accessors read and
 * replace the module in a slot of the run's state.
 */
#include "framework/core/adaption/AdaptionModule.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/core/adaption/CameraAdaption.h"
#include "framework/core/adaption/CanvasAdaption.h"

namespace OrlimGame {

std::shared_ptr<AdaptionModule> AdaptionModule::Create(const Engine::Ref<Engine::Camera>& rootCamera,
                                                       const Engine::Ref<Engine::Canvas>& rootCanvas) {
    auto module = std::make_shared<AdaptionModule>();
    module->Init(rootCamera, rootCanvas);
    return module;
}

void AdaptionModule::Init(const Engine::Ref<Engine::Camera>& rootCamera,
                          const Engine::Ref<Engine::Canvas>& rootCanvas) {
    cameraAdaption = std::make_shared<CameraAdaption>();
    // A null camera is bound as an empty object reference, so the adaption itself exists either
    // way.
    cameraAdaption->SetAsset(rootCamera ? rootCamera->OwnerRef() : Engine::Ref<Engine::SceneObject>());
    canvasAdaption = std::make_shared<CanvasAdaption>();
    canvasAdaption->SetAsset(rootCanvas ? rootCanvas->OwnerRef() : Engine::Ref<Engine::SceneObject>());
}

// Gives an empty reference until Init has made the adaption.
Engine::Ref<Engine::Camera> AdaptionModule::RootCamera() const {
    return cameraAdaption ? cameraAdaption->Camera() : Engine::Ref<Engine::Camera>();
}

Engine::Ref<Engine::Canvas> AdaptionModule::RootCanvas() const {
    return canvasAdaption ? canvasAdaption->Canvas() : Engine::Ref<Engine::Canvas>();
}

const std::shared_ptr<AdaptionModule>& Visitor::Adaption() {
    return RunState::Of().Slot<AdaptionModule>();
}

void Visitor::SetAdaption(std::shared_ptr<AdaptionModule> value) {
    RunState::Of().Slot<AdaptionModule>() = std::move(value);
}

} // namespace OrlimGame
