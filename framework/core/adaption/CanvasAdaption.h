#pragma once

#include "engine/core/Ref.h"
#include "framework/core/logic/OrlimComponent.h"

namespace Engine {
class Canvas;
}

namespace OrlimGame {

/// Tells the root canvas's scaler, once it is bound, the design size and which of its sides to match to the screen.
class CanvasAdaption : public OrlimComponent {
public:
    Engine::Ref<Engine::Canvas> Canvas() const;
    /// Sets the scaler's reference resolution to the design size and its match: with a full display 1 (the height)
    /// for a landscape design and 0 (the width) for a portrait one, otherwise the other way round.
    void UpdateScale();

    static float MatchFor(glm::vec2 screen, bool landscape);

protected:
    void OnInitialize() override;
};

} // namespace OrlimGame
