#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/data/audio/AudioRawGetter.h"
#include "framework/data/audio/MusicManager.h"
#include "framework/data/audio/SoundManager.h"

#include <memory>

namespace Engine {
class SceneObject;
}

namespace OrlimGame {

/// The one way in to sound: sound effects (Sound), background music (Music) and the clips of audio ids
/// (RawGetter). It keeps the pooled tracks under "_AudioSystem_", which outlives scene loads, applies the player's
/// volumes, and gives back finished tracks every few frames and all idle ones when memory runs low. Made once by
/// the launcher with Create and stored with Visitor::SetAudio.
class AudioSystem : public Engine::Object {
public:
    /// The editor folder of the clips, and the resource folder they are loaded from.
    static constexpr const char* SoundFolderPath = "Assets/Game/Resources/Audios/";
    static constexpr const char* SoundResPath = "Audios/";

    /// The service, listening to the frame, low memory, the volumes and the loads of the store that keeps them.
    static std::shared_ptr<AudioSystem> Create();

    AudioSystem();

    SoundManager& Sound() { return *_soundManager; }
    MusicManager& Music() { return *_musicManager; }
    AudioRawGetter& RawGetter() { return *_rawGetter; }

private:
    void InitListener();
    void Tick();
    void OnLowMemory();
    void OnSoundVolumeChange() { UpdateSoundVolume(); }
    void OnMusicVolumeChange() { UpdateMusicVolume(); }
    /// The volumes are read before the store that keeps them has loaded, so they are read again once it has.
    void OnVolumesLoaded();
    void UpdateSoundVolume();
    void UpdateMusicVolume();

    std::shared_ptr<SoundManager> _soundManager;
    std::shared_ptr<MusicManager> _musicManager;
    std::unique_ptr<AudioRawGetter> _rawGetter;
    int gcFrameRate = 300;
    Engine::Ref<Engine::SceneObject> root;
};

} // namespace OrlimGame
