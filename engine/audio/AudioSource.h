#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {

class Audio;
struct AudioVoice;

/// What the sound library holds for one sounding clip of a source, read back from it.
struct AudioVoiceState {
    bool oneShot = false;
    bool playing = false;
    bool paused = false;
    bool looping = false;
    bool spatial = false;
    float gain = 0;
    float pitch = 0;
    /// Seconds into the clip, as the library has played it.
    float offset = 0;
    glm::vec3 position{0};
};

/// Plays clips on its object: one clip that can loop, pause and seek, and one-shots laid over it. Clips end by the
/// run's clock (unscaled time), so a source behaves the same whether a sound card plays it or not. Switching the
/// source off stops it.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// A different clip stops the one playing; one-shots go on.
    void SetClip(std::shared_ptr<AudioClip> value);
    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// The speed of playing, which also raises the tone: from 0 to 4.
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    /// Silences the source without stopping it: its clips go on by the clock.
    bool Mute() const { return mute; }
    void SetMute(bool value);
    /// Plays the clip whenever the source is switched on.
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value);
    /// Heard from the object's place, relative to the listener, or, when off, in the middle and at full volume.
    bool Spatial() const { return spatial; }
    void SetSpatial(bool value);

    /// Plays the clip from the start, or from where SetPlaybackTime put it while stopped. Playing at once: IsPlaying
    /// is true when the call returns. Without a clip it stops.
    void Play();
    /// Pauses the clip and the one-shots; UnPause goes on from there.
    void Pause();
    void UnPause();
    /// Stops the clip and the one-shots.
    void Stop();
    /// Plays `oneShot` once over whatever plays, at the source's volume times `volumeScale` (0 to 1).
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    /// True while the clip or a one-shot plays; false while paused.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float PlaybackTime() const { return static_cast<float>(main.position); }
    void SetPlaybackTime(float seconds);

    /// The clip's voice first, then the one-shots', as the sound library holds them; empty when nothing plays or no
    /// output is open.
    std::vector<AudioVoiceState> Voices() const;

    static void Describe(TypeBuilder<AudioSource>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;

    enum class State { Stopped, Playing, Paused };

    /// One sounding clip: where it is, and its voice in the library when an output is open.
    struct Playback {
        std::shared_ptr<AudioClip> clip;
        std::shared_ptr<AudioVoice> voice;
        double position = 0;
        float volumeScale = 1;
        bool paused = false;
    };

    bool CanPlay(const char* what) const;
    float EffectiveVolume() const;
    float EffectivePitch() const;
    static bool Finished(const Playback& playback);
    void StartVoice(Audio& audio, Playback& playback, bool looping);
    void ApplyGain(const Playback& playback) const;
    void Place(const Playback& playback) const;
    void EndMain();
    // Called by the Audio service once a frame while the source sounds.
    void PlaceVoices() const;
    /// Moves the clocks on by `seconds`; false once nothing plays or is paused any more.
    bool Advance(double seconds);
    void Halt();

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool spatial = false;

    State state = State::Stopped;
    Playback main;
    std::vector<Playback> oneShots;
    bool tracked = false;
};

} // namespace Engine
