/*
 * Keeps an audio source's volume in step with a user setting. The source is muted on waking, then
 * unmuted with the right volume once the script has started. While enabled, the derived classes
 * listen for their setting's change event, and each change runs the shared UpdateVolume, which
 * reads the value through the virtual Volume.
 */
#include "framework/data/audio/VolumeAdaption.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/EventName.h"
#include "framework/core/Visitor.h"
#include "framework/data/save/UserData.h"

namespace OrlimGame {

void VolumeAdaption::OnAwake() {
    BaseObject::OnAwake();
    music = Owner().GetComponent<Engine::AudioSource>();
    if (music) {
        // Keeps a source that begins playing early from being heard at the wrong volume.
        music->SetMute(true);
    }
}

void VolumeAdaption::OnStart() {
    BaseObject::OnStart();
    UpdateVolume();
}

void VolumeAdaption::OnEnable() {
    BaseObject::OnEnable();
    AddListener();
    // Picks up changes made while the script was disabled and not listening. Before the start this
    // call does nothing, and OnStart makes up for it.
    UpdateVolume();
}

void VolumeAdaption::OnDisable() {
    BaseObject::OnDisable();
    RemoveListener();
}

void VolumeAdaption::UpdateVolume() {
    if (!IsStarted() || !music) {
        return;
    }
    music->SetMute(false);
    // A setting of 0.5 with a ratio of 0.8 gives 0.4.
    music->SetVolume(RealVolume());
}

void VolumeAdaption::Describe(Engine::TypeBuilder<VolumeAdaption>& type) {
    type.Base<BaseObject>().Field("ratio", &VolumeAdaption::ratio);
}

void SoundVolumeAdaption::AddListener() {
    Visitor::UserData()->AddListener(EventName::SOUND_VOLUME_CHANGED,
                                     EventHandle<>(Engine::Bind(this, &VolumeAdaption::UpdateVolume)));
}

// The handle is built from the same object and method as in AddListener, so the two must change
// together or the listener would stay registered.
void SoundVolumeAdaption::RemoveListener() {
    Visitor::UserData()->RemoveListener(EventName::SOUND_VOLUME_CHANGED,
                                        EventHandle<>(Engine::Bind(this, &VolumeAdaption::UpdateVolume)));
}

float SoundVolumeAdaption::Volume() {
    return Visitor::UserData()->SoundVolume();
}

void SoundVolumeAdaption::Describe(Engine::TypeBuilder<SoundVolumeAdaption>& type) {
    type.Base<VolumeAdaption>();
}

// Binds the base method, which still reaches this class's Volume through the virtual call.
void MusicVolumeAdaption::AddListener() {
    Visitor::UserData()->AddListener(EventName::MUSIC_VOLUME_CHANGED,
                                     EventHandle<>(Engine::Bind(this, &VolumeAdaption::UpdateVolume)));
}

void MusicVolumeAdaption::RemoveListener() {
    Visitor::UserData()->RemoveListener(EventName::MUSIC_VOLUME_CHANGED,
                                        EventHandle<>(Engine::Bind(this, &VolumeAdaption::UpdateVolume)));
}

float MusicVolumeAdaption::Volume() {
    return Visitor::UserData()->MusicVolume();
}

void MusicVolumeAdaption::Describe(Engine::TypeBuilder<MusicVolumeAdaption>& type) {
    type.Base<VolumeAdaption>();
}

} // namespace OrlimGame
