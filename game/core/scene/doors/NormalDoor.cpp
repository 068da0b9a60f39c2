/*
 * Shows a door as one of two sprites, picked by the state that Door keeps. The sprites are
 * refreshed at the start and after each opening or closing, and the sound is played only for an
 * opening through OpenDoor.
 */
#include "game/core/scene/doors/NormalDoor.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/data/audio/AudioAttributes.h"

namespace Quarrow {

void NormalDoor::Show(bool opened) {
    if (closedSprite) {
        // Switches the sprite's whole object, not just its renderer. Either sprite may be left
        // unset.
        closedSprite->Owner().SetActive(!opened);
    }
    if (openedSprite) {
        openedSprite->Owner().SetActive(opened);
    }
}

void NormalDoor::OnStart() {
    Door::OnStart();
    // Needs the base's OnStart first, which loads doorState. This shows a door restored as open,
    // without a sound.
    Show(doorState == EDoorState::Opened);
}

void NormalDoor::OnDoorOpen(bool isPlayerTriggered) {
    Door::OnDoorOpen(isPlayerTriggered);
    Show(doorState == EDoorState::Opened);
    if (isPlayerTriggered) {
        PlaySound(effectSound);
    }
}

void NormalDoor::OnDoorClose() {
    Door::OnDoorClose();
    Show(doorState == EDoorState::Opened);
}

// Changes the sprites alone: doorState, the triggers and the save stay as they were.
void NormalDoor::Close_Review() {
    Show(false);
}

void NormalDoor::Open_Review() {
    Show(true);
}

void NormalDoor::Describe(Engine::TypeBuilder<NormalDoor>& type) {
    type.Base<Door>()
        .Field("closedSprite", &NormalDoor::closedSprite)
        .Field("openedSprite", &NormalDoor::openedSprite)
        .Field("effectSound", &NormalDoor::effectSound)
        .Attribute(OrlimGame::AudioIdAttribute())
        .Method("_Close_Review", &NormalDoor::Close_Review)
        .Method("_Open_Review", &NormalDoor::Open_Review);
}

} // namespace Quarrow
