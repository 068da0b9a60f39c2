/*
 * Runs a source's playbacks on two tracks: a clock position that decides when a clip is over, and
 * an optional library voice that makes the sound. Play and PlayOneShot fill in a Playback,
 * StartVoice tries to give it a voice, and Track hands the source to the Audio service. Advance
 * then moves the clocks and drops what has finished. Every use of a voice checks for null first,
 * so a source without one keeps the same state and timing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float maximumPitch = 4;

float Clamped(float value, float top, float fallback) {
    // NaN is caught first because std::clamp would pass it through: its comparisons are all false
    // for NaN.
    return std::isnan(value) ? fallback : std::clamp(value, 0.0f, top);
}

} // namespace

float AudioSource::EffectiveVolume() const {
    // Scene files may hold any number; the library hears only what lies in range.
    return Clamped(volume, 1, 0);
}

float AudioSource::EffectivePitch() const {
    return Clamped(pitch, maximumPitch, 1);
}

bool AudioSource::Finished(const Playback& playback) {
    // Less than half a sample left counts as over, so that sums of frame times don't leave a clip hanging.
    const AudioClip& played = *playback.clip;
    // For one second at 44,100 Hz the clip is over from 44,099.5/44,100 s on.
    return playback.position >= played.Seconds() - 0.5 / played.SampleRate();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    if (value == clip) {
        return;
    }
    clip = std::move(value);
    // Besides ending the old clip's playback, this clears a start position that SetPlaybackTime
    // left for it.
    EndMain();
}

void AudioSource::SetVolume(float value) {
    if (std::isnan(value)) {
        Log::Warning("{}: a volume must be a number", Label());
        return;
    }
    volume = std::clamp(value, 0.0f, 1.0f);
    ApplyGain(main);
    for (const Playback& shot : oneShots) {
        ApplyGain(shot);
    }
}

void AudioSource::SetPitch(float value) {
    if (std::isnan(value)) {
        Log::Warning("{}: a pitch must be a number", Label());
        return;
    }
    pitch = std::clamp(value, 0.0f, maximumPitch);
    if (main.voice) {
        main.voice->SetPitch(pitch);
    }
    for (const Playback& shot : oneShots) {
        if (shot.voice) {
            shot.voice->SetPitch(pitch);
        }
    }
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (main.voice) {
        // Advance reads `loop` for the clock, so the voice has to be told as well or the two would
        // part at the clip's end.
        main.voice->SetLooping(loop);
    }
}

void AudioSource::SetMute(bool value) {
    mute = value;
    ApplyGain(main);
    for (const Playback& shot : oneShots) {
        ApplyGain(shot);
    }
}

void AudioSource::SetPlayOnAwake(bool value) {
    playOnAwake = value;
}

void AudioSource::SetSpatial(bool value) {
    spatial = value;
    Place(main);
    for (const Playback& shot : oneShots) {
        Place(shot);
    }
}

bool AudioSource::CanPlay(const char* what) const {
    auto owner = OwnerRef();
    if (IsDestroyed() || !Enabled() || !owner || !owner->ActiveInHierarchy()) {
        Log::Warning("{}: can't {} while the source is off", Label(), what);
        return false;
    }
    if (!Audio::OfRunningApplication()) {
        Log::Error("{}: can't {}: the run has no Audio service", Label(), what);
        return false;
    }
    return true;
}

void AudioSource::StartVoice(Audio& audio, Playback& playback, bool looping) {
    // Without a voice the playback stays as it is and goes on silently by the clock.
    playback.voice = audio.MakeVoice(*playback.clip, Label());
    if (!playback.voice) {
        return;
    }
    // Everything is set before the voice starts, so that no sound comes out at a wrong volume,
    // pitch or place.
    playback.voice->SetLooping(looping);
    playback.voice->SetPitch(EffectivePitch());
    ApplyGain(playback);
    Place(playback);
    if (playback.position > 0) {
        // An offset given to a source that isn't playing yet takes effect when it starts.
        playback.voice->SetOffset(playback.position);
    }
    playback.voice->Play();
}

void AudioSource::ApplyGain(const Playback& playback) const {
    if (playback.voice) {
        // A volume of 0.5 and a scale of 0.5 give a gain of 0.25. Muting changes only the gain, so
        // unmuting restores this product.
        playback.voice->SetGain(mute ? 0 : EffectiveVolume() * playback.volumeScale);
    }
}

void AudioSource::Place(const Playback& playback) const {
    if (playback.voice) {
        auto owner = OwnerRef();
        playback.voice->SetPlace(spatial, spatial && owner ? owner->Position() : glm::vec3(0));
    }
}

void AudioSource::PlaceVoices() const {
    // Voices that aren't spatial stay at the listener, where StartVoice or SetSpatial put them,
    // and need no update as the object moves.
    if (spatial) {
        Place(main);
        for (const Playback& shot : oneShots) {
            Place(shot);
        }
    }
}

void AudioSource::Play() {
    if (!CanPlay("play")) {
        return;
    }
    // Read before EndMain resets both state and position. Only a stopped source can carry a
    // position set in advance; one that is playing or paused starts again at 0.
    const double start = state == State::Stopped ? main.position : 0;
    EndMain();
    if (!clip) {
        return;
    }
    // CanPlay has just checked that the service exists, so the pointer can be dereferenced.
    Audio& audio = *Audio::OfRunningApplication();
    main.clip = clip;
    main.position = start;
    state = State::Playing;
    StartVoice(audio, main, loop);
    audio.Track(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Error("{}: a one-shot needs a clip", Label());
        return;
    }
    if (!CanPlay("play a one-shot")) {
        return;
    }
    Audio& audio = *Audio::OfRunningApplication();
    Playback& shot = oneShots.emplace_back();
    shot.clip = std::move(oneShot);
    // The scale is clamped here once, while the source's own volume is applied again at each
    // ApplyGain, so later volume changes reach running one-shots too.
    shot.volumeScale = Clamped(volumeScale, 1, 0);
    StartVoice(audio, shot, false);
    audio.Track(*this);
}

void AudioSource::Pause() {
    if (state == State::Playing) {
        state = State::Paused;
        if (main.voice) {
            main.voice->Pause();
        }
    }
    for (Playback& shot : oneShots) {
        if (!shot.paused && shot.voice) {
            shot.voice->Pause();
        }
        // The flag is set even without a voice, because Advance goes by it to hold the clock
        // still.
        shot.paused = true;
    }
}

void AudioSource::UnPause() {
    if (state == State::Paused) {
        state = State::Playing;
        if (main.voice) {
            main.voice->Play();
        }
    }
    for (Playback& shot : oneShots) {
        // A one-shot begun after Pause isn't paused; playing its voice again would send it back to
        // the start.
        if (shot.paused && shot.voice) {
            shot.voice->Play();
        }
        shot.paused = false;
    }
}

void AudioSource::Stop() {
    EndMain();
    oneShots.clear();
}

void AudioSource::EndMain() {
    // Replacing the playback lets go of its voice, which is what ends the sound, and puts the
    // position back to 0.
    main = Playback();
    state = State::Stopped;
}

bool AudioSource::IsPlaying() const {
    return state == State::Playing ||
           std::any_of(oneShots.begin(), oneShots.end(), [](const Playback& shot) { return !shot.paused; });
}

void AudioSource::SetPlaybackTime(float seconds) {
    if (std::isnan(seconds)) {
        Log::Warning("{}: a playback time must be a number", Label());
        return;
    }
    if (!clip) {
        return;
    }
    // At least one sample is left to play.
    const double last = clip->Seconds() - 1.0 / clip->SampleRate();
    main.position = std::clamp(static_cast<double>(seconds), 0.0, last);
    // While the source is stopped the position just waits in `main` for the next Play.
    if (state != State::Stopped && main.voice) {
        main.voice->SetOffset(main.position);
    }
}

bool AudioSource::Advance(double seconds) {
    // The clock runs at the pitch, as the sound does: a frame of 0.02 s at pitch 2 moves it by
    // 0.04 s. At pitch 0 nothing moves, so nothing ends.
    const double step = seconds * EffectivePitch();
    if (state == State::Playing) {
        main.position += step;
        const double length = main.clip->Seconds();
        if (loop) {
            // The overshoot is kept: in a clip of 1 s, 1.02 becomes 0.02. The remainder also copes
            // with a frame longer than the clip.
            main.position = std::fmod(main.position, length);
        } else if (Finished(main)) {
            EndMain();
        }
    }
    std::erase_if(oneShots, [step](Playback& shot) {
        if (shot.paused) {
            return false;
        }
        shot.position += step;
        return Finished(shot);
    });
    // A paused clip or one-shot still counts, so that its source isn't let go before UnPause.
    return state != State::Stopped || !oneShots.empty();
}

void AudioSource::Halt() {
    // Stop alone leaves `tracked` as it is; this also marks the source as no longer followed.
    Stop();
    tracked = false;
}

std::vector<AudioVoiceState> AudioSource::Voices() const {
    std::vector<AudioVoiceState> result;
    if (main.voice) {
        result.push_back(main.voice->Read());
    }
    for (const Playback& shot : oneShots) {
        if (shot.voice) {
            result.push_back(shot.voice->Read());
            result.back().oneShot = true;
        }
    }
    return result;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    // The fields are bound to the members and not to the setters, so no clamping happens here;
    // EffectiveVolume and EffectivePitch bring the values into range when they are used.
    type.Base<Component>()
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatial", &AudioSource::spatial)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("Stop", &AudioSource::Stop);
}

} // namespace Engine
