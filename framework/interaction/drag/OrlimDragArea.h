#pragma once

#include "framework/interaction/drag/OrlimDragInput.h"

namespace OrlimGame {

/// A drag input with a world rectangle, centred at an offset from its object, into which positions are clamped.
class OrlimDragArea : public OrlimDragInput {
public:
    glm::vec2 offset{0};
    glm::vec2 size{0};

    struct Bound {
        float left = 0;
        float right = 0;
        float up = 0;
        float down = 0;
    };
    Bound GetBound() const;
    /// Brings the position into the rectangle, each axis on its own.
    void RestricInRect(glm::vec2& position) const;

    static void Describe(Engine::TypeBuilder<OrlimDragArea>& type);
};

} // namespace OrlimGame
