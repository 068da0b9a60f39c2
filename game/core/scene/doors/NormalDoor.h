#pragma once

#include "game/core/scene/doors/Door.h"

namespace Engine {
class SpriteRenderer;
}

namespace Quarrow {

/// A door shown by one of two pictures, closed or open.
class NormalDoor : public Door {
public:
    Engine::Ref<Engine::SpriteRenderer> closedSprite;
    Engine::Ref<Engine::SpriteRenderer> openedSprite;
    /// Played when the player opens it; empty for none.
    std::string effectSound;

    /// Show a look without touching the state, for authoring.
    void Close_Review();
    void Open_Review();

    static void Describe(Engine::TypeBuilder<NormalDoor>& type);

protected:
    void OnStart() override;
    void OnDoorOpen(bool isPlayerTriggered) override;
    void OnDoorClose() override;

private:
    void Show(bool opened);
};

} // namespace Quarrow
