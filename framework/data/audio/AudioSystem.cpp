/*
 * Builds the sound service and connects it to the rest of the game. The constructor makes the
 * scene objects, the clip lookup and the two managers; InitListener then subscribes to the frame,
 * low memory, volume changes and save reloads. From there the service mostly reacts: events either
 * push the player's volumes into the managers or make them give tracks back. The user data and
 * save data must exist before Create is called, because the subscriptions use them without a
 * check.
 */
#include "framework/data/audio/AudioSystem.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/DriverManager.h"
#include "framework/core/EventName.h"
#include "framework/core/GameCenter.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/data/save/SaveDataManager.h"
#include "framework/data/save/UserData.h"

#include <cstdlib>

namespace OrlimGame {

std::shared_ptr<AudioSystem> AudioSystem::Create() {
    auto audio = Engine::Make<AudioSystem>();
    // Runs after construction because it applies the volumes at once and so needs both managers.
    audio->InitListener();
    return audio;
}

AudioSystem::AudioSystem() {
    auto setting = AudioSystemSetting::Instance();
    // Without the asset (logged) the service runs on the asset's defaults; a negative period counts by its size.
    const AudioSystemSetting defaults;
    const AudioSystemSetting& values = setting ? *setting : defaults;
    // A period of -300 becomes 300, and 0 switches the regular collection off in Tick.
    gcFrameRate = std::abs(values.gcFrameRate);

    Engine::World& world = Engine::Application::Current()->GetWorld();
    root = world.CreateObject("_AudioSystem_", world.KeptScene());
    Engine::Ref<Engine::SceneObject> sounds = world.CreateObject("Audio", world.KeptScene());
    sounds->SetParent(root, false);
    Engine::Ref<Engine::SceneObject> music = world.CreateObject("Music", world.KeptScene());
    music->SetParent(root, false);

    _rawGetter = std::make_unique<AudioRawGetter>();
    _rawGetter->Init();
    // Each manager gets its own parent object, so effect tracks and music tracks stay apart in the
    // scene.
    _soundManager = SoundManager::Create(sounds, values.maxSoundPool);
    _musicManager = MusicManager::Create(music, values.maxMusicPool);
}

void AudioSystem::InitListener() {
    // The driver and the hub are optional: without the driver there is no regular collection, and
    // without the hub no answer to low memory.
    if (auto driver = DriverManager::Instance()) {
        driver->AddFrameUpdate(Engine::Bind(this, &AudioSystem::Tick));
    }
    if (const auto& hub = Visitor::GameCenter()) {
        hub->AddListener(EventName::LOW_MEMORY, EventHandle<>(Engine::Bind(this, &AudioSystem::OnLowMemory)));
    }
    const auto& user = Visitor::UserData();
    user->AddListener(EventName::SOUND_VOLUME_CHANGED,
                      EventHandle<>(Engine::Bind(this, &AudioSystem::OnSoundVolumeChange)));
    user->AddListener(EventName::MUSIC_VOLUME_CHANGED,
                      EventHandle<>(Engine::Bind(this, &AudioSystem::OnMusicVolumeChange)));
    // The Global store is the Default one while none is set, so either may bring the volumes.
    const auto& saves = Visitor::SaveData();
    saves->globalEvent->OnReloadHandle += Engine::Bind(this, &AudioSystem::OnVolumesLoaded);
    saves->defaultEvent->OnReloadHandle += Engine::Bind(this, &AudioSystem::OnVolumesLoaded);
    // Applied once now, so the managers have the current volumes before the first change or reload
    // event.
    UpdateSoundVolume();
    UpdateMusicVolume();
}

void AudioSystem::Tick() {
    // Testing for 0 first also prevents a division by zero in the remainder. With a period of 300
    // the collection runs on frames 300, 600 and so on.
    if (gcFrameRate == 0 || Engine::Application::Current()->FrameCount() % gcFrameRate != 0) {
        return;
    }
    _soundManager->AutoGC();
    _musicManager->AutoGC();
}

// Runs at once, whatever the frame count or the collection period.
void AudioSystem::OnLowMemory() {
    _soundManager->AutoRelease();
    _musicManager->AutoRelease();
}

// Both volumes are read again, since a reload does not tell which of them changed.
void AudioSystem::OnVolumesLoaded() {
    UpdateSoundVolume();
    UpdateMusicVolume();
}

void AudioSystem::UpdateSoundVolume() {
    _soundManager->SetVolumeFactor(Visitor::UserData()->SoundVolume());
}

void AudioSystem::UpdateMusicVolume() {
    _musicManager->SetVolumeFactor(Visitor::UserData()->MusicVolume());
}

// Returns a reference to the run's slot, so a later SetAudio changes what it refers to; copy the
// pointer to hold on to a service.
const std::shared_ptr<AudioSystem>& Visitor::Audio() {
    return RunState::Of().Slot<AudioSystem>();
}

// Replaces the slot's hold on the earlier service; it neither creates nor starts one, which is
// Create's part.
void Visitor::SetAudio(std::shared_ptr<AudioSystem> value) {
    RunState::Of().Slot<AudioSystem>() = std::move(value);
}

} // namespace OrlimGame
