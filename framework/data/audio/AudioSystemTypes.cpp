/*
 * Registers the audio data types and scene scripts under text names equal to their class names,
 * and separately installs the loader for the settings asset.
 */
#include "framework/data/audio/AudioSystemTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/resources/EngineTypes.h"
#include "framework/data/audio/AudioSystemSetting.h"
#include "framework/data/audio/LoopAudioControl.h"
#include "framework/data/audio/VolumeAdaption.h"

namespace OrlimGame {

void RegisterAudioSystemTypes(Engine::TypeRegistry& types) {
    types.Register<AudioParam>("AudioParam");
    types.Register<AudioMaterialParam>("AudioMaterialParam");
    types.Register<AudioSystemSetting>("AudioSystemSetting");
    types.Register<LoopAudioControl>("LoopAudioControl");
    types.Register<VolumeAdaption>("VolumeAdaption");
    types.Register<SoundVolumeAdaption>("SoundVolumeAdaption");
    types.Register<MusicVolumeAdaption>("MusicVolumeAdaption");
}

// The loader is given the type registry along with the resources. AudioSystemSetting::Instance
// asks those resources for an asset of this type.
void RegisterAudioSystemLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types) {
    Engine::RegisterDataAssetLoader<AudioSystemSetting>(resources, types);
}

} // namespace OrlimGame
