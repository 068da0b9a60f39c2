#pragma once

#include "framework/data/audio/SoundManager.h"

namespace OrlimGame {

/// The sound manager of background music: tracks kept under names, the default one "DefaultTrackName", and
/// cross-fades from one piece to the next. Made with Create.
class MusicManager : public SoundManager {
public:
    static constexpr const char* DefaultTrackName = "DefaultTrackName";

    static std::shared_ptr<MusicManager> Create(Engine::Ref<Engine::SceneObject> parent, int poolCount);

    using SoundManager::SoundManager;

    std::shared_ptr<SoundTrack> PlayBgm(const std::string& audioId, bool isLoop = true);
    /// An empty name means the default track; the track posts "COMPLETE" when the music ends.
    std::shared_ptr<SoundTrack> PlayBgm(std::shared_ptr<Engine::AudioClip> clip, float volume, bool isLoop,
                                        const std::string& trackName = "");
    void StopBgm(const std::string& trackName = "");
    void PauseBgm(const std::string& trackName = "");
    void UnPauseBgm(const std::string& trackName = "");
    std::shared_ptr<SoundTrack> DefaultBgmTrack() { return GetTrack(DefaultTrackName); }

    /// The default track cross-faded to a clip of the id at the row's volume; an id without a row is logged as a
    /// play logs it, and the music goes on.
    void FadeChangeBgm(const std::string& audioId, float duration, bool isLoop = true);
    /// The track of the name (empty or not) cross-faded to the clip: a playing track falls to silence and is then
    /// given back while a new one under the same name rises to `volume`; a paused or finished one is reused.
    void FadeChangeBgm(const std::string& trackName, std::shared_ptr<Engine::AudioClip> clip, float duration,
                       float volume, bool isLoop);
    void FadeChangeBgm(std::shared_ptr<Engine::AudioClip> clip, float duration, float volume, bool isLoop);

private:
    static std::string NameOr(const std::string& trackName) {
        return trackName.empty() ? std::string(DefaultTrackName) : trackName;
    }
};

} // namespace OrlimGame
