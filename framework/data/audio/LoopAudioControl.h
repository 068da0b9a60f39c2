#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"

#include <string>

namespace OrlimGame {

/// Plays a clip of an audio id on a source of the scene, each time it is switched on (then paused at once with
/// `isEnablePause`), with a new pick of the id's clips each play. It sets no volume.
class LoopAudioControl : public BaseObject {
public:
    Engine::Ref<Engine::AudioSource> audioSource;
    std::string audioId;
    bool isEnablePause = false;

    void PlayAudio();
    void PlayAudio(bool loop);
    void PlayAudioOneShot();
    void PauseAudio();
    void UnPauseAudio();
    void StopAudio();
    void ReplayAudio();
    /// Somewhere in the clip, at random.
    void PlayFromRandomTime();

    static void Describe(Engine::TypeBuilder<LoopAudioControl>& type);

protected:
    void OnEnable() override;

private:
    bool HasClip() const;
};

} // namespace OrlimGame
