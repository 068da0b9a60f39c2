#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseFrameWork.h"

#include <memory>

namespace Engine {
class Camera;
class Canvas;
class SceneObject;
class Template;
} // namespace Engine

namespace Quarrow {

/// The one script of the start scene: it fills the registry with the framework's services and the game's managers,
/// then starts the flow machine.
class GameLauncher : public OrlimGame::BaseFrameWork {
public:
    Engine::Ref<Engine::Canvas> rootCanvas;
    /// Adapted with the root canvas; scenes rest at its adapted size.
    Engine::Ref<Engine::Camera> rootCamera;
    Engine::Ref<Engine::Camera> uiCamera;
    /// The views' parent, also the pop-up layer.
    Engine::Ref<Engine::SceneObject> viewLayer;
    /// The windows' and the modal backdrop's parent.
    Engine::Ref<Engine::SceneObject> windowLayer;
    /// The full-screen fade's parent.
    Engine::Ref<Engine::SceneObject> topLayer;
    std::shared_ptr<Engine::Template> darkModalTemplate;
    std::shared_ptr<Engine::Template> cameraFacadeTemplate;

    static void Describe(Engine::TypeBuilder<GameLauncher>& type);

protected:
    void OnInitialized() override;
    void OnLaunch() override;
};

} // namespace Quarrow
