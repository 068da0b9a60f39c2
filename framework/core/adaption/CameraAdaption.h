#pragma once

#include "engine/core/Ref.h"
#include "framework/core/logic/OrlimComponent.h"

namespace Engine {
class Camera;
}

namespace OrlimGame {

/// Sizes the root camera, once it is bound, so that the design's width or height fills the screen.
class CameraAdaption : public OrlimComponent {
public:
    const Engine::Ref<Engine::Camera>& Camera() const { return _camera; }

    /// The orthographic size for a screen: the width rule unless (not landscape) differs from the full display test,
    /// then the height rule. World units are 100 pixels.
    static float OrthographicSizeFor(glm::vec2 screen, glm::vec2 design, bool landscape);

protected:
    void OnInitialize() override;

private:
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace OrlimGame
