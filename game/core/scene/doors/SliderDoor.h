#pragma once

#include "game/core/scene/doors/Door.h"

#include <glm/vec3.hpp>

namespace Engine {
class SpriteRenderer;
}

namespace Quarrow {

/// A door whose picture slides between a closed and an open place.
class SliderDoor : public Door {
public:
    Engine::Ref<Engine::SpriteRenderer> sprite;
    /// Local positions of the sprite, stored while authoring.
    glm::vec3 _openedPos{0};
    glm::vec3 _closedPos{0};
    std::string effectSound;

    /// Show a look without touching the state, for authoring.
    void Closed_Review();
    void Open_Review();
    /// Take the sprite's place now as the closed or the open place.
    void SetPos_Closed();
    void SetPos_Opened();

    static void Describe(Engine::TypeBuilder<SliderDoor>& type);

protected:
    void OnStart() override;
    void OnDoorOpen(bool isPlayerTriggered) override;
    void OnDoorClose() override;

private:
    /// Slides over half a second, or jumps.
    void Refresh(bool useTween);
    void MoveSprite(const glm::vec3& target, bool useTween);
};

} // namespace Quarrow
