/*
 * Lets a scene object drive an audio source by audio id. Enabling the script looks up a clip, puts
 * it on the source and plays it; the other methods pause, resume, stop or restart that same
 * source. Calls without a source do nothing, and starting a sound also needs an audio id.
 */
#include "framework/data/audio/LoopAudioControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioAttributes.h"
#include "framework/data/audio/AudioSystem.h"

namespace OrlimGame {
namespace {

// Asks the audio service anew on each call and returns null while there is no service. Callers
// must allow for a null clip.
std::shared_ptr<Engine::AudioClip> ClipOf(const std::string& audioId) {
    const auto& audio = Visitor::Audio();
    return audio ? audio->RawGetter().GetClipByAudioId(audioId) : nullptr;
}

} // namespace

void LoopAudioControl::OnEnable() {
    BaseObject::OnEnable();
    PlayAudio();
    // Pausing comes after playing because PauseAudio acts only once the source holds a clip.
    if (isEnablePause) {
        PauseAudio();
    }
}

bool LoopAudioControl::HasClip() const {
    return audioSource && audioSource->Clip();
}

void LoopAudioControl::PlayAudio() {
    if (audioId.empty() || !audioSource) {
        return;
    }
    audioSource->SetClip(ClipOf(audioId));
    // A source that still reports playing after the clip change is not started again. ReplayAudio
    // stops it first to get a real restart.
    if (!audioSource->IsPlaying()) {
        audioSource->Play();
    }
}

void LoopAudioControl::PlayAudio(bool loop) {
    PlayAudio();
    if (audioSource) {
        // Looping is applied even when the audio id is empty and nothing new was started.
        audioSource->SetLoop(loop);
    }
}

void LoopAudioControl::PlayAudioOneShot() {
    if (audioId.empty() || !audioSource) {
        return;
    }
    // Unlike PlayAudio, this leaves the source's assigned clip alone and skips a clip that was not
    // found.
    if (auto clip = ClipOf(audioId)) {
        audioSource->PlayOneShot(std::move(clip));
    }
}

void LoopAudioControl::PauseAudio() {
    if (HasClip()) {
        audioSource->Pause();
    }
}

void LoopAudioControl::UnPauseAudio() {
    if (HasClip()) {
        audioSource->UnPause();
    }
}

void LoopAudioControl::StopAudio() {
    if (HasClip()) {
        audioSource->Stop();
    }
}

void LoopAudioControl::ReplayAudio() {
    if (audioSource && audioSource->IsPlaying()) {
        StopAudio();
    }
    PlayAudio();
}

// Moves only the playback position and does not start the source. A clip of length 8 gives a
// position between 0 and 8.
void LoopAudioControl::PlayFromRandomTime() {
    if (HasClip()) {
        const float length = audioSource->Clip()->Length();
        audioSource->SetPlaybackTime(Engine::Application::Current()->GetRandom().Range(0.0f, length));
    }
}

void LoopAudioControl::Describe(Engine::TypeBuilder<LoopAudioControl>& type) {
    type.Base<BaseObject>()
        .Field("audioSource", &LoopAudioControl::audioSource)
        .Field("audioId", &LoopAudioControl::audioId)
        .Attribute(AudioIdAttribute())
        .Field("isEnablePause", &LoopAudioControl::isEnablePause);
}

} // namespace OrlimGame
