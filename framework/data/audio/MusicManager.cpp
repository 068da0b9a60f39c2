/*
 * Runs background music on named tracks of the inherited pool, with an empty name standing for the
 * default track in most calls. Plain plays reuse the track of the name, while a cross-fade lets
 * the old track sink on its own and raises another under the same name. Volumes pass through the
 * track, which multiplies them by the manager's factor.
 */
#include "framework/data/audio/MusicManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "framework/core/Visitor.h"
#include "framework/data/audio/AudioSystem.h"

namespace OrlimGame {

std::shared_ptr<MusicManager> MusicManager::Create(Engine::Ref<Engine::SceneObject> parent, int poolCount) {
    auto manager = Engine::Make<MusicManager>(std::move(parent), poolCount);
    // The constructor does not subscribe. Without this call, newly spawned tracks would not
    // receive the manager's volume factor.
    manager->Subscribe();
    return manager;
}

// Goes through the shared Play by id, which does not ask for the "COMPLETE" event; the overload
// taking a clip does.
std::shared_ptr<SoundTrack> MusicManager::PlayBgm(const std::string& audioId, bool isLoop) {
    return Play(audioId, isLoop, DefaultTrackName);
}

std::shared_ptr<SoundTrack> MusicManager::PlayBgm(std::shared_ptr<Engine::AudioClip> clip, float volume, bool isLoop,
                                                  const std::string& trackName) {
    std::shared_ptr<SoundTrack> track = GetTrack(NameOr(trackName));
    track->Play(std::move(clip), volume, isLoop, 1, true);
    return track;
}

void MusicManager::StopBgm(const std::string& trackName) {
    ClearTrack(NameOr(trackName));
}

void MusicManager::PauseBgm(const std::string& trackName) {
    // GetTrack makes a track when the name has none, so pausing an unknown name creates a silent
    // one.
    GetTrack(NameOr(trackName))->Pause();
}

void MusicManager::UnPauseBgm(const std::string& trackName) {
    GetTrack(NameOr(trackName))->UnPause();
}

void MusicManager::FadeChangeBgm(const std::string& audioId, float duration, bool isLoop) {
    const auto& audio = Visitor::Audio();
    const AudioParam* param = audio ? audio->RawGetter().GetAudioParam(audioId) : nullptr;
    if (!param) {
        Engine::Log::Error("播放音频项未配置:{}", audioId);
        return;
    }
    const float volume = param->volumeFactor;
    FadeChangeBgm(DefaultTrackName, audio->RawGetter().GetClipByAudioId(audioId), duration, volume, isLoop);
}

void MusicManager::FadeChangeBgm(const std::string& trackName, std::shared_ptr<Engine::AudioClip> clip, float duration,
                                 float volume, bool isLoop) {
    std::shared_ptr<SoundTrack> track = GetTrack(trackName);
    if (track->IsPlaying()) {
        // The name must be freed before GetTrack is called again; otherwise the new music would
        // land on the track that is fading out.
        AudioPool()->CleanKeyObject(trackName);
        // Weak pointers keep the callback from prolonging the life of the manager or the old
        // track. If the track is already gone, ReleaseTrack receives null and does nothing.
        std::weak_ptr<SoundManager> self = std::static_pointer_cast<SoundManager>(shared_from_this());
        std::weak_ptr<SoundTrack> old = track;
        track->FadeOut(duration, [self, old] {
            auto manager = self.lock();
            if (manager) {
                manager->ReleaseTrack(old.lock());
            }
        });
        track = GetTrack(trackName);
    }
    // Play must come before FadeIn: it ends running fades and sets the volume that FadeIn reads as
    // its target. With volume 0.8 and factor 0.5, the rise goes from 0 to 0.4.
    track->Play(std::move(clip), volume, isLoop, 1, false);
    track->FadeIn(duration);
}

void MusicManager::FadeChangeBgm(std::shared_ptr<Engine::AudioClip> clip, float duration, float volume, bool isLoop) {
    FadeChangeBgm(DefaultTrackName, std::move(clip), duration, volume, isLoop);
}

} // namespace OrlimGame
