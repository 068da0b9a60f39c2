/*
 * A turn on starts a task that waits for the delay and then plays the sound through a SoundPlays
 * member. That member remembers the plays, so disabling or destroying the trigger can fade out
 * exactly those. Turn ons do not replace each other: each starts its own wait and its own play.
 */
#include "game/core/scene/triggers/PlaySoundTrigger.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "framework/data/audio/AudioAttributes.h"

namespace Quarrow {

void PlaySoundTrigger::OnStart() {
    TriggerObject::OnStart();
    // The flags must be set before TurnOn below, so that the automatic turn on already runs under
    // them.
    multiTurnOn = true;
    multiTurnOff = true;
    if (autoPlayOnStart) {
        TurnOn();
    }
}

void PlaySoundTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    auto* app = Engine::Application::Current();
    if (audioId.empty() || !app) {
        return;
    }
    // Only the trigger's destruction cancels the wait; switched off, it still plays.
    app->Scheduler().Start(
        PlayAfterDelay(audioId), [self = Engine::Ref<PlaySoundTrigger>(this)] { return static_cast<bool>(self); },
        "PlaySoundTrigger");
}

// The id is taken by value, so a change to audioId during the wait does not alter this play; loop
// is read only after the wait and does follow changes.
Engine::Task<> PlaySoundTrigger::PlayAfterDelay(std::string id) {
    co_await Engine::Delay(delay);
    // The search is case sensitive and matches anywhere: "NpcTalk01" is dropped, "npctalk01" is
    // played.
    if (IsDestroyed() || id.find("Talk") != std::string::npos) {
        co_return;
    }
    _track.Play(id, loop);
}

void PlaySoundTrigger::OnDisable() {
    TriggerObject::OnDisable();
    if (stopWhenDisable) {
        _track.FadeOutAll(fadeOut);
    }
}

void PlaySoundTrigger::OnDestroy() {
    TriggerObject::OnDestroy();
    // When this is off, the plays go on sounding: the destructor of _track only detaches its
    // listeners and stops nothing.
    if (stopWhenDestroyed) {
        _track.FadeOutAll(fadeOut);
    }
}

void PlaySoundTrigger::Describe(Engine::TypeBuilder<PlaySoundTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("audioId", &PlaySoundTrigger::audioId)
        .Attribute(OrlimGame::AudioIdAttribute())
        .Field("autoPlayOnStart", &PlaySoundTrigger::autoPlayOnStart)
        .Field("delay", &PlaySoundTrigger::delay)
        .Field("fadeOut", &PlaySoundTrigger::fadeOut)
        .Field("loop", &PlaySoundTrigger::loop)
        .Field("stopWhenDestroyed", &PlaySoundTrigger::stopWhenDestroyed)
        .Field("stopWhenDisable", &PlaySoundTrigger::stopWhenDisable);
}

} // namespace Quarrow
