#pragma once

#include "engine/core/TypeBuilder.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Script.h"

#include <glm/glm.hpp>

namespace OrlimGame {

/// Holds the small interface scripts of the game's utilities.
struct GameUtilsClass {
    class DragUIController;
};

/// Moves its object within a box of local positions as the pointer drags it, by the drag over the parent's scale.
class GameUtilsClass::DragUIController : public Engine::Script, public Engine::DragHandler {
public:
    glm::vec2 min{-100, -100};
    glm::vec2 max{100, 100};
    float parentZoom = 1;
    bool lockController = false;

    /// The last drag's movement in screen pixels.
    glm::vec2 Delta() const { return delta; }
    void SetDelta(glm::vec2 value) { delta = value; }
    glm::vec3 Position() const;

    void OnDrag(const Engine::PointerEvent& event) override;

    static void Describe(Engine::TypeBuilder<DragUIController>& type);

private:
    glm::vec2 delta{0};
};

} // namespace OrlimGame
