/*
 * Wraps one audio source and adds volume scaling, fades and events to it. Play resets the track's
 * state and starts the sound, and a routine can then poll the source each frame to report its end.
 * Pausing or stopping cancels that routine, so neither is mistaken for a natural end. Fades are
 * tweens on the source's own volume, and their handles are kept so that a new play can cancel
 * them. Destroy drops the source, after which the guarded calls return early.
 */
#include "framework/data/audio/SoundTrack.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/DriverManager.h"
#include "framework/core/EventName.h"

namespace OrlimGame {

bool SoundTrack::IsPlaying() const {
    return !_isPause && _audioSource && _audioSource->IsPlaying();
}

void SoundTrack::SetVolumeFactor(float factor) {
    _volumeFactor = factor;
    if (_audioSource && _audioSource->Clip()) {
        // The track's own volume is kept unscaled, so changes of factor do not add up: volume 0.8
        // gives 0.4 at factor 0.5 and 0.8 again at factor 1.
        _audioSource->SetVolume(_volumeFactor * _volume);
    }
}

void SoundTrack::Play(std::shared_ptr<Engine::AudioClip> clip, float volume, bool loop, float pitch,
                      bool completeEvent) {
    if (IsDestroy()) {
        return;
    }
    // A fade begun for the sound before would go on to change this one's volume.
    KillFades();
    _isPause = false;
    _volume = volume;
    _audioSource->SetClip(std::move(clip));
    _audioSource->SetVolume(_volumeFactor * volume);
    _audioSource->SetLoop(loop);
    _audioSource->SetPitch(pitch);
    // Remembered beyond this call, because UnPause uses it to decide whether to watch for the end
    // again.
    _completeEvent = completeEvent;
    _audioSource->Play();
    DispatchEvent(EventName::START, Self());
    if (_completeEvent) {
        StartWatch();
    }
}

void SoundTrack::PlayOneShot(std::shared_ptr<Engine::AudioClip> clip, float volume) {
    if (IsDestroy()) {
        return;
    }
    _audioSource->SetPitch(1);
    // The source's volume is set to 1 so that the scaling comes only from the value passed with
    // the clip, for example 0.5 * 0.6 = 0.3.
    _audioSource->SetVolume(1);
    _audioSource->SetLoop(false);
    _audioSource->PlayOneShot(std::move(clip), _volumeFactor * volume);
}

void SoundTrack::Pause() {
    if (IsDestroy()) {
        return;
    }
    _isPause = true;
    // The watch has to end before the pause: a paused source no longer plays, and the routine
    // would post "COMPLETE".
    EndWatch();
    _audioSource->Pause();
}

void SoundTrack::UnPause() {
    if (IsDestroy()) {
        return;
    }
    _isPause = false;
    if (_completeEvent) {
        StartWatch();
    }
    _audioSource->UnPause();
}

void SoundTrack::Stop() {
    if (IsDestroy()) {
        return;
    }
    _isPause = false;
    EndWatch();
    _audioSource->Stop();
    DispatchEvent(EventName::STOP, Self());
    RemoveAllEvent();
}

void SoundTrack::Mute(bool mute) {
    if (!IsDestroy()) {
        _audioSource->SetMute(mute);
    }
}

// Posts no "STOP", unlike Stop. Fades end first, without running their finish callbacks, and the
// source is cleared last because the steps before still use it.
void SoundTrack::Destroy() {
    _isPause = false;
    KillFades();
    if (_audioSource) {
        _audioSource->Stop();
    }
    EndWatch();
    RemoveAllEvent();
    _audioSource = {};
}

void SoundTrack::FadeOut(float duration, Finish finish) {
    if (!IsDestroy()) {
        Fade(duration, 0, std::move(finish));
    }
}

void SoundTrack::FadeIn(float duration, Finish finish) {
    if (IsDestroy()) {
        return;
    }
    // Read before the volume is set to 0; otherwise the fade would have nothing to rise to.
    const float target = _audioSource->Volume();
    _audioSource->SetVolume(0);
    Fade(duration, target, std::move(finish));
}

void SoundTrack::FadeTo(float duration, float volume, Finish finish) {
    if (!IsDestroy()) {
        // The target is scaled by the factor, but the stored volume stays, so a later
        // SetVolumeFactor returns to the volume given to Play.
        Fade(duration, _volumeFactor * volume, std::move(finish));
    }
}

void SoundTrack::Fade(float duration, float volume, Finish finish) {
    auto* tweens = Engine::Application::Current()->FindService<Engine::TweenManager>();
    if (!tweens) {
        // Without tweens the fade is over at once.
        _audioSource->SetVolume(volume);
        if (finish) {
            finish();
        }
        return;
    }
    // Dropping ended tweens here keeps the list from growing with each fade.
    std::erase_if(_fades, [](const Engine::Tween& fade) { return !fade.IsActive(); });
    Engine::Tween fade =
        tweens->To(*_audioSource, &Engine::AudioSource::Volume, &Engine::AudioSource::SetVolume, volume, duration);
    if (finish) {
        fade.OnComplete(std::move(finish));
    }
    _fades.push_back(fade);
}

void SoundTrack::KillFades() {
    // The list is moved out first, so anything a kill sets off cannot alter the vector being
    // walked.
    auto fades = std::move(_fades);
    _fades.clear();
    for (Engine::Tween& fade : fades) {
        fade.Kill();
    }
}

void SoundTrack::CheckCompleteEvent() {
    if (_completeEvent) {
        StartWatch();
    }
}

void SoundTrack::StartWatch() {
    // Ending the previous watch keeps at most one routine per track, and so one "COMPLETE" per
    // ending.
    EndWatch();
    if (auto hub = DriverManager::Instance()) {
        _routine = hub->StartOneRoutine(WatchComplete());
    }
}

void SoundTrack::EndWatch() {
    if (!_routine) {
        return;
    }
    Engine::Routine routine = _routine;
    _routine = {};
    if (auto hub = DriverManager::Instance()) {
        hub->StopOneRoutine(routine);
    }
}

Engine::Task<> SoundTrack::WatchComplete() {
    while (_audioSource && _audioSource->IsPlaying()) {
        co_await Engine::NextFrame();
    }
    // Cleared before the event, because a listener may call Play or Stop on this track. EndWatch
    // then finds no handle and does not stop the routine it is being called from, and a handle
    // stored by a new watch is not wiped afterwards.
    _routine = {};
    DispatchEvent(EventName::COMPLETE, Self());
}

} // namespace OrlimGame
