/*
 * Slides a single picture between two stored local positions as the door opens and closes. The
 * door callbacks let Door act first and then call Refresh, which picks a target from doorState and
 * leaves the moving to MoveSprite. The authoring methods go past Refresh: two preview a stored
 * place, and two store the place the sprite has now.
 */
#include "game/core/scene/doors/SliderDoor.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "framework/data/audio/AudioAttributes.h"

namespace Quarrow {

void SliderDoor::MoveSprite(const glm::vec3& target, bool useTween) {
    if (!sprite) {
        return;
    }
    auto* app = Engine::Application::Current();
    auto* tweens = app ? app->FindService<Engine::TweenManager>() : nullptr;
    // Without an application or a tween service the move falls through to the jump, so the sprite
    // still ends at the target.
    if (useTween && tweens) {
        tweens->To(sprite->Owner(), &Engine::SceneObject::LocalPosition, &Engine::SceneObject::SetLocalPosition, target,
                   0.5f);
        return;
    }
    sprite->Owner().SetLocalPosition(target);
}

void SliderDoor::Refresh(bool useTween) {
    // Any state other than Opened leads to the closed place.
    MoveSprite(doorState == EDoorState::Opened ? _openedPos : _closedPos, useTween);
}

void SliderDoor::OnStart() {
    Door::OnStart();
    // Jumps, so that a door that starts open is not seen sliding there.
    Refresh(false);
}

void SliderDoor::OnDoorOpen(bool isPlayerTriggered) {
    Door::OnDoorOpen(isPlayerTriggered);
    // Refresh reads doorState, so the state has to be Opened by now.
    Refresh(true);
    if (isPlayerTriggered) {
        PlaySound(effectSound);
    }
}

void SliderDoor::OnDoorClose() {
    Door::OnDoorClose();
    Refresh(true);
}

void SliderDoor::Closed_Review() {
    MoveSprite(_closedPos, false);
}

void SliderDoor::Open_Review() {
    MoveSprite(_openedPos, false);
}

void SliderDoor::SetPos_Closed() {
    if (sprite) {
        _closedPos = sprite->Owner().LocalPosition();
    }
}

void SliderDoor::SetPos_Opened() {
    if (sprite) {
        _openedPos = sprite->Owner().LocalPosition();
    }
}

void SliderDoor::Describe(Engine::TypeBuilder<SliderDoor>& type) {
    type.Base<Door>()
        .Field("sprite", &SliderDoor::sprite)
        .Field("_openedPos", &SliderDoor::_openedPos)
        .Field("_closedPos", &SliderDoor::_closedPos)
        .Field("effectSound", &SliderDoor::effectSound)
        .Attribute(OrlimGame::AudioIdAttribute())
        .Method("_Closed_Review", &SliderDoor::Closed_Review)
        .Method("_Open_Review", &SliderDoor::Open_Review)
        .Method("_SetPos_Closed", &SliderDoor::SetPos_Closed)
        .Method("_SetPos_Opened", &SliderDoor::SetPos_Opened);
}

} // namespace Quarrow
