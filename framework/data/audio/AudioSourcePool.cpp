/*
 * Makes, hands out, takes back and destroys sound tracks whose audio sources are copies of one
 * hidden template. Spawning switches the track's scene object on; despawning ends its fades and
 * sound, switches the object off and drops the clip. CleanAudioSource decides whether the clip's
 * samples go as well, by looking through the pool's active tracks, and destruction uses it too.
 */
#include "framework/data/audio/AudioSourcePool.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/tools/ObjectTools.h"

namespace OrlimGame {

void AudioSourcePool::CreateDefaultTemplate() {
    _template = Engine::Application::Current()->GetWorld().CreateObject("AudioSourceTemplate");
    _template->SetParent(_parent, false);
    _template->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
    // The template serves only to be copied, so it stays switched off; OnObjectSpawned switches
    // the track's own object on.
    _template->SetActive(false);
}

std::shared_ptr<SoundTrack> AudioSourcePool::CreateInstance() {
    // Made on the first request, so a pool that is never used adds no template to the scene.
    if (!_template) {
        CreateDefaultTemplate();
    }
    return Engine::Make<SoundTrack>(OrlimTool::Instance<Engine::AudioSource>(*_template, _parent));
}

void AudioSourcePool::OnObjectSpawned(std::shared_ptr<SoundTrack> track) {
    TemplatePool::OnObjectSpawned(track);
    if (const auto& source = track->AudioSource()) {
        // Set before the object is switched on, so activation does not start a sound by itself.
        source->SetPlayOnAwake(false);
        source->Owner().SetActive(true);
    }
}

void AudioSourcePool::OnObjectDeSpawned(std::shared_ptr<SoundTrack> track) {
    TemplatePool::OnObjectDeSpawned(track);
    // The track may be handed out again: nothing of its last sound may go on.
    track->KillFades();
    if (const auto& source = track->AudioSource()) {
        source->Stop();
        source->Owner().SetActive(false);
    }
    CleanAudioSource(track);
}

// If two active tracks hold the same clip, despawning the first leaves the samples loaded and
// despawning the second unloads them. A source without a clip has nothing to clean, so a repeated
// call does no harm.
void AudioSourcePool::CleanAudioSource(const std::shared_ptr<SoundTrack>& track) {
    const auto& source = track->AudioSource();
    if (!source || !source->Clip()) {
        return;
    }
    // This copy keeps the clip alive after the source lets go of it, for the comparison and the
    // unloading below.
    std::shared_ptr<Engine::AudioClip> clip = source->Clip();
    source->SetClip(nullptr);
    for (const auto& active : ActiveObjects()) {
        // The track itself is skipped, so the result does not depend on whether the pool still
        // lists it as active.
        if (active != track && active->AudioSource() && active->AudioSource()->Clip() == clip) {
            return;
        }
    }
    clip->UnloadData();
}

void AudioSourcePool::DestroyInstance(std::shared_ptr<SoundTrack> track) {
    // Needs the audio source, so it runs before the scene object that carries the source is
    // destroyed.
    CleanAudioSource(track);
    if (const auto& source = track->AudioSource()) {
        Engine::Application::Current()->GetWorld().Destroy(Engine::Ref<Engine::SceneObject>(source->Owner()));
    }
    track->Destroy();
}

} // namespace OrlimGame
