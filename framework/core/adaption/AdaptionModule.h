#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace OrlimGame {

class CameraAdaption;
class CanvasAdaption;

/// Fits the root camera and the root canvas to the screen's shape, once, when the launcher makes it; a later change
/// of the screen's size is not followed. Kept in the registry as `Visitor::Adaption()`.
class AdaptionModule {
public:
    /// A module that has adapted the camera and the canvas.
    static std::shared_ptr<AdaptionModule> Create(const Engine::Ref<Engine::Camera>& rootCamera,
                                                  const Engine::Ref<Engine::Canvas>& rootCanvas);
    /// Binds a camera adaption to the camera's object and a canvas adaption to the canvas's, which adapts each at once.
    void Init(const Engine::Ref<Engine::Camera>& rootCamera, const Engine::Ref<Engine::Canvas>& rootCanvas);

    Engine::Ref<Engine::Camera> RootCamera() const;
    Engine::Ref<Engine::Canvas> RootCanvas() const;

    std::shared_ptr<CameraAdaption> cameraAdaption;
    std::shared_ptr<CanvasAdaption> canvasAdaption;
};

} // namespace OrlimGame
