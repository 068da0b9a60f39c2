#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"

namespace OrlimGame {

/// Keeps its object's audio source at a volume times `ratio`; muted from its wake until its first frame applies
/// the volume. The base uses volume 1 and hears no change.
class VolumeAdaption : public BaseObject {
public:
    float ratio = 1;

    float RealVolume() { return Volume() * ratio; }
    /// Only once started, and while the source exists: unmutes it and sets the volume.
    void UpdateVolume();

    static void Describe(Engine::TypeBuilder<VolumeAdaption>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual float Volume() { return 1; }

    Engine::Ref<Engine::AudioSource> music;
};

/// Follows the player's sound volume.
class SoundVolumeAdaption : public VolumeAdaption {
public:
    static void Describe(Engine::TypeBuilder<SoundVolumeAdaption>& type);

protected:
    void AddListener() override;
    void RemoveListener() override;
    float Volume() override;
};

/// Follows the player's music volume.
class MusicVolumeAdaption : public VolumeAdaption {
public:
    static void Describe(Engine::TypeBuilder<MusicVolumeAdaption>& type);

protected:
    void AddListener() override;
    void RemoveListener() override;
    float Volume() override;
};

} // namespace OrlimGame
