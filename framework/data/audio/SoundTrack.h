#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/TaskScheduler.h"
#include "engine/tween/Tween.h"
#include "framework/core/EventDispatcher.h"

#include <memory>
#include <vector>

namespace OrlimGame {

/// One engine audio source, played with its own volume times its manager's factor. Posts "START", "STOP" and, when
/// asked, "COMPLETE", each with the track. Every call on a track whose source is gone does nothing. Made with
/// Engine::Make.
class SoundTrack : public EventDispatcher {
public:
    using Finish = Engine::Delegate<void()>;

    SoundTrack() = default;
    explicit SoundTrack(Engine::Ref<Engine::AudioSource> audioSource) : _audioSource(std::move(audioSource)) {}

    const Engine::Ref<Engine::AudioSource>& AudioSource() const { return _audioSource; }
    void SetAudioSource(Engine::Ref<Engine::AudioSource> audioSource) { _audioSource = std::move(audioSource); }
    bool IsDestroy() const { return !_audioSource; }
    /// False while paused.
    bool IsPlaying() const;
    float VolumeFactor() const { return _volumeFactor; }
    /// Re-applies the volume when the source holds a clip.
    void SetVolumeFactor(float factor);

    /// Ends the track's fades and pause; with `completeEvent` it posts "COMPLETE" once the sound ends.
    void Play(std::shared_ptr<Engine::AudioClip> clip, float volume, bool loop, float pitch, bool completeEvent);
    /// Lays the clip over whatever plays, without events.
    void PlayOneShot(std::shared_ptr<Engine::AudioClip> clip, float volume);
    void Pause();
    void UnPause();
    /// Posts "STOP" to the listeners of the moment, then drops them all.
    void Stop();
    void Mute(bool mute);
    /// Stops and lets go of the source.
    void Destroy();

    void FadeOut(float duration, Finish finish = {});
    /// From 0 to the volume the source has now.
    void FadeIn(float duration, Finish finish = {});
    void FadeTo(float duration, float volume, Finish finish = {});
    /// Ends every fade without finishing it.
    void KillFades();

    void ExchangeVolume(float& volume) const { volume *= _volumeFactor; }
    void CheckCompleteEvent();

private:
    void StartWatch();
    void EndWatch();
    Engine::Task<> WatchComplete();
    void Fade(float duration, float volume, Finish finish);
    std::shared_ptr<SoundTrack> Self() { return std::static_pointer_cast<SoundTrack>(shared_from_this()); }

    Engine::Ref<Engine::AudioSource> _audioSource;
    bool _completeEvent = false;
    Engine::Routine _routine;
    bool _isPause = false;
    float _volume = 1;
    float _volumeFactor = 1;
    std::vector<Engine::Tween> _fades;
};

} // namespace OrlimGame
