#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Script.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace Quarrow {

/// A developer's probe: at every left press it logs what lies under the mouse, on the interface of its canvases, as
/// a 3-D collider and as a 2-D collider, or that nothing does.
class ClickDetector_D13 : public Engine::Script {
public:
    Engine::Ref<Engine::Camera> mainCamera;
    /// The canvases whose graphics are tested, in order; each is ray cast on its own.
    std::vector<Engine::Ref<Engine::Canvas>> uiRaycaster;

    /// The lines one press at `screenPoint` logs.
    std::vector<std::string> Probe(glm::vec2 screenPoint) const;

    static void Describe(Engine::TypeBuilder<ClickDetector_D13>& type);

protected:
    void Update() override;
};

} // namespace Quarrow
