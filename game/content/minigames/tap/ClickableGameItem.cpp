/*
 * Turns pointer events into the hooks OnClicked, OnClickDown and OnClickUp, letting only button 0
 * through. ClickableButton fills these hooks by invoking its call lists, and PlayTapSound serves
 * the click sound and other callers.
 */
#include "game/content/minigames/tap/ClickableGameItem.h"

#include "engine/core/TypeBuilder.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioAttributes.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"

namespace Quarrow {

using OrlimGame::Visitor;

// Without an audio system the call does nothing, so callers need no check of their own.
void PlayTapSound(const std::string& audioId) {
    if (const auto& audio = Visitor::Audio()) {
        audio->Sound().Play(audioId, false);
    }
}

// clickEnable is tested before the sound, so a disabled item is silent as well as inactive.
void ClickableGameItem::OnPointerClick(const Engine::PointerEvent& event) {
    if (event.button != 0 || !clickEnable) {
        return;
    }
    if (!clickedSound.empty()) {
        PlayTapSound(clickedSound);
    }
    OnClicked();
}

// clickEnable is not read here: a disabled item still gets its press and release hooks, and an
// override that must respect the flag has to test it.
void ClickableGameItem::OnPointerDown(const Engine::PointerEvent& event) {
    if (event.button == 0) {
        OnClickDown();
    }
}

void ClickableGameItem::OnPointerUp(const Engine::PointerEvent& event) {
    if (event.button == 0) {
        OnClickUp();
    }
}

void ClickableGameItem::Describe(Engine::TypeBuilder<ClickableGameItem>& type) {
    type.Base<BaseObject>()
        .Field("clickedSound", &ClickableGameItem::clickedSound)
        .Attribute(OrlimGame::AudioIdAttribute())
        .Field("clickEnable", &ClickableGameItem::clickEnable);
}

void ClickableButton::OnClicked() {
    OnClickEvent.Invoke();
}

void ClickableButton::OnClickDown() {
    OnClickDownEvent.Invoke();
}

void ClickableButton::OnClickUp() {
    OnClickUpEvent.Invoke();
}

void ClickableButton::Describe(Engine::TypeBuilder<ClickableButton>& type) {
    type.Base<ClickableGameItem>()
        .Field("OnClickEvent", &ClickableButton::OnClickEvent)
        .Field("OnClickDownEvent", &ClickableButton::OnClickDownEvent)
        .Field("OnClickUpEvent", &ClickableButton::OnClickUpEvent);
}

} // namespace Quarrow
