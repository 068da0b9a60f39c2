#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/data/audio/AudioSourcePool.h"

#include <memory>
#include <string>

namespace Engine {
class AudioClip;
class SceneObject;
} // namespace Engine

namespace OrlimGame {

/// Plays sounds on pooled tracks, by audio id or by clip, with one volume factor over all of them, and gives back
/// the tracks that no longer play. Made with Create.
class SoundManager : public Engine::Object {
public:
    /// The manager, listening to its pool: a spawned track takes the manager's factor.
    static std::shared_ptr<SoundManager> Create(Engine::Ref<Engine::SceneObject> parent, int poolCount);

    SoundManager(Engine::Ref<Engine::SceneObject> parent, int poolCount);

    const std::shared_ptr<AudioSourcePool>& AudioPool() const { return _audioPool; }
    float VolumeFactor() const { return _volumeFactor; }
    /// Sets the factor on every active track.
    void SetVolumeFactor(float factor);

    /// Nothing, logged, for an empty id or one without a row. An unnamed play takes a new track; a named one
    /// the track of the name, whose sound it replaces.
    std::shared_ptr<SoundTrack> Play(const std::string& audioId, bool loop = false, const std::string& trackName = "");
    std::shared_ptr<SoundTrack> Play(std::shared_ptr<Engine::AudioClip> clip, float volume = 1, bool loop = false);
    /// The track of the name, made and named when there is none; it does not play.
    std::shared_ptr<SoundTrack> GetTrack(const std::string& trackName);
    std::shared_ptr<SoundTrack> CreateTrack();
    bool ClearTrack(const std::string& trackName);
    void ReleaseTrack(const std::shared_ptr<SoundTrack>& track);
    /// Gives back every active track that does not play: finished, stopped or paused.
    void CheckRelease();
    void StopAll();
    void PauseAll();
    void UnPauseAll();
    /// The periodic release: finished tracks back to the pool, and the oldest idle ones above the limit destroyed.
    void AutoGC();
    /// Destroys every idle track.
    void AutoRelease();
    /// Leaves the pool's events and destroys every active track.
    void Destroy();

protected:
    void Subscribe();

private:
    void OnTrackSpawn(std::shared_ptr<SoundTrack> track, TemplatePool<std::shared_ptr<SoundTrack>>& pool);
    void OnTrackDespawn(std::shared_ptr<SoundTrack> track, TemplatePool<std::shared_ptr<SoundTrack>>& pool);

    std::shared_ptr<AudioSourcePool> _audioPool;
    int _poolCount;
    float _volumeFactor = 1;
};

} // namespace OrlimGame
