/*
 * Plays audio ids or clips on tracks taken from a pool and returns tracks that have gone quiet. A
 * play by id reads its table row, releases idle tracks, then takes a new or named track and starts
 * it. The manager's volume factor reaches new tracks through the pool's spawn event and active
 * ones directly. AutoGC trims the pool, and Destroy detaches from it.
 */
#include "framework/data/audio/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioSystem.h"

namespace OrlimGame {

std::shared_ptr<SoundManager> SoundManager::Create(Engine::Ref<Engine::SceneObject> parent, int poolCount) {
    auto manager = Engine::Make<SoundManager>(std::move(parent), poolCount);
    manager->Subscribe();
    return manager;
}

// Only builds the pool. Create subscribes afterwards, so an instance made directly does not hear
// its pool's events.
SoundManager::SoundManager(Engine::Ref<Engine::SceneObject> parent, int poolCount)
    : _audioPool(Engine::Make<AudioSourcePool>(std::move(parent))), _poolCount(poolCount) {}

void SoundManager::Subscribe() {
    _audioPool->OnObjectSpawn += Engine::Bind(this, &SoundManager::OnTrackSpawn);
    _audioPool->OnObjectDeSpawn += Engine::Bind(this, &SoundManager::OnTrackDespawn);
}

void SoundManager::OnTrackSpawn(std::shared_ptr<SoundTrack> track, TemplatePool<std::shared_ptr<SoundTrack>>&) {
    track->SetVolumeFactor(_volumeFactor);
}

void SoundManager::OnTrackDespawn(std::shared_ptr<SoundTrack>, TemplatePool<std::shared_ptr<SoundTrack>>&) {}

void SoundManager::SetVolumeFactor(float factor) {
    // Stored as well as applied, so tracks that are idle now pick the factor up at their next
    // spawn.
    _volumeFactor = factor;
    for (const auto& track : _audioPool->ActiveObjects()) {
        track->SetVolumeFactor(factor);
    }
}

// Every check happens before any track is touched, so a failed play leaves current sounds running.
// A missing audio service ends in the same "not configured" error as an unknown id.
std::shared_ptr<SoundTrack> SoundManager::Play(const std::string& audioId, bool loop, const std::string& trackName) {
    Engine::Log::Info("{}", audioId);
    if (audioId.empty()) {
        Engine::Log::Error("播放音频id不能为空");
        return nullptr;
    }
    const auto& audio = Visitor::Audio();
    AudioRawGetter* getter = audio ? &audio->RawGetter() : nullptr;
    const AudioParam* param = getter ? getter->GetAudioParam(audioId) : nullptr;
    if (!param) {
        Engine::Log::Error("播放音频项未配置:{}", audioId);
        return nullptr;
    }
    // Copying the row keeps its volume and pitch independent of the table during the calls that
    // follow.
    const AudioParam row = *param;
    std::shared_ptr<Engine::AudioClip> clip = getter->GetClipByAudioId(audioId);
    // Must run before a track is taken: a fresh track is not playing yet and would be given
    // straight back. A named track that is paused or finished is also released here, before its
    // name is looked up.
    CheckRelease();
    std::shared_ptr<SoundTrack> track = trackName.empty() ? CreateTrack() : GetTrack(trackName);
    track->Play(std::move(clip), row.volumeFactor, loop, row.pitchFactor, false);
    return track;
}

std::shared_ptr<SoundTrack> SoundManager::Play(std::shared_ptr<Engine::AudioClip> clip, float volume, bool loop) {
    CheckRelease();
    std::shared_ptr<SoundTrack> track = CreateTrack();
    track->Play(std::move(clip), volume, loop, 1, false);
    return track;
}

std::shared_ptr<SoundTrack> SoundManager::GetTrack(const std::string& trackName) {
    return _audioPool->Spawn(trackName);
}

std::shared_ptr<SoundTrack> SoundManager::CreateTrack() {
    return _audioPool->Spawn();
}

bool SoundManager::ClearTrack(const std::string& trackName) {
    return _audioPool->Despawn(trackName);
}

void SoundManager::ReleaseTrack(const std::shared_ptr<SoundTrack>& track) {
    if (track) {
        _audioPool->Despawn(track);
    }
}

void SoundManager::CheckRelease() {
    // The loop walks a copy because Despawn takes tracks out of the active set while it runs.
    const auto active = _audioPool->ActiveObjects();
    for (const auto& track : active) {
        if (!track->IsPlaying()) {
            _audioPool->Despawn(track);
        }
    }
}

void SoundManager::StopAll() {
    _audioPool->DespawnAllActiveObjects();
}

void SoundManager::PauseAll() {
    const auto active = _audioPool->ActiveObjects();
    for (const auto& track : active) {
        track->Pause();
    }
}

void SoundManager::UnPauseAll() {
    const auto active = _audioPool->ActiveObjects();
    for (const auto& track : active) {
        track->UnPause();
    }
}

void SoundManager::AutoGC() {
    // Finished tracks have to become idle first, so that the limit below counts them too.
    CheckRelease();
    // Unused resources are released only when the pool reports true, which spares that work on the
    // other rounds.
    if (_audioPool->ReleaseWithLimitCount(_poolCount)) {
        if (auto* resources = Engine::Application::Current()->FindService<Engine::Resources>()) {
            resources->ReleaseUnused();
        }
    }
}

void SoundManager::AutoRelease() {
    _audioPool->Release();
}

void SoundManager::Destroy() {
    // Bind is built again from the same object and method so that it matches the handler added in
    // Subscribe. Leaving first means the despawns below no longer call back into this manager.
    // Idle tracks are not handled here; AutoRelease covers those.
    _audioPool->OnObjectSpawn -= Engine::Bind(this, &SoundManager::OnTrackSpawn);
    _audioPool->OnObjectDeSpawn -= Engine::Bind(this, &SoundManager::OnTrackDespawn);
    _audioPool->DespawnAllActiveObjects(true);
}

} // namespace OrlimGame
