/*
 * Answers pointer events on interface elements with sounds and changes of scale. The two sound
 * scripts pass their ids to the shared Play helper, which drops the sound while there is no audio
 * system. UIClickEffect records its element's scale on start, and each pointer event then tweens
 * towards a multiple of that scale.
 */
#include "game/interface/widgets/feedback/InterfaceFeel.h"

#include "engine/core/TypeBuilder.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"

namespace Quarrow {

using OrlimGame::Visitor;

namespace {

constexpr float kScaleTime = 0.2f;

void Play(const std::string& id) {
    if (const auto& audio = Visitor::Audio()) {
        audio->Sound().Play(id, false);
    }
}

} // namespace

// Elements may leave some of the three ids empty, so those are filtered out before the sound
// manager sees them.
void InteractionBtnSound::PlaySound(const std::string& id) {
    if (!id.empty()) {
        Play(id);
    }
}

void InteractionBtnSound::OnPointerClick(const Engine::PointerEvent&) {
    PlaySound(clickSoundID);
}

void InteractionBtnSound::OnPointerDown(const Engine::PointerEvent&) {
    PlaySound(downSoundID);
}

void InteractionBtnSound::OnPointerUp(const Engine::PointerEvent&) {
    PlaySound(upSoundID);
}

void InteractionBtnSound::Describe(Engine::TypeBuilder<InteractionBtnSound>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Field("clickSoundID", &InteractionBtnSound::clickSoundID)
        .Field("downSoundID", &InteractionBtnSound::downSoundID)
        .Field("upSoundID", &InteractionBtnSound::upSoundID);
}

void UIPlaySound::OnPointerDown(const Engine::PointerEvent& event) {
    // The sound manager reports an empty id itself.
    if (event.button == 0) {
        Play(audioId);
    }
}

void UIPlaySound::Describe(Engine::TypeBuilder<UIPlaySound>& type) {
    type.Base<OrlimGame::BaseObject>().Field("audioId", &UIPlaySound::audioId);
}

void UIClickEffect::OnStart() {
    BaseObject::OnStart();
    // Must be read before the first effect changes it; a start scale of 2 gives 2.2 under the
    // pointer and 1.8 while pressed.
    originScale = Owner().LocalScale();
}

// Factors apply to the recorded scale, not the current one, so repeated events don't add up.
// Without a tween manager the scale jumps straight to its target.
void UIClickEffect::ScaleTo(float factor) {
    auto* tweens = Engine::TweenManager::OfRunningApplication();
    if (!tweens) {
        Owner().SetLocalScale(originScale * factor);
        return;
    }
    tweens->To(Owner(), &Engine::SceneObject::LocalScale, &Engine::SceneObject::SetLocalScale, originScale * factor,
               kScaleTime);
}

void UIClickEffect::OnPointerEnter(const Engine::PointerEvent&) {
    ScaleTo(1.1f);
}

void UIClickEffect::OnPointerExit(const Engine::PointerEvent&) {
    ScaleTo(1);
}

void UIClickEffect::OnPointerDown(const Engine::PointerEvent&) {
    ScaleTo(0.9f);
}

void UIClickEffect::OnPointerUp(const Engine::PointerEvent&) {
    // Release goes to the start scale even with the pointer still over the element; the swelling
    // returns on the next enter.
    ScaleTo(1);
}

void UIClickEffect::Describe(Engine::TypeBuilder<UIClickEffect>& type) {
    type.Base<OrlimGame::BaseObject>();
}

} // namespace Quarrow
