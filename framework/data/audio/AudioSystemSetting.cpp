/*
 * Defines the audio settings asset and its two tables, and describes their fields to the engine's
 * type builder. Callers reach the asset through Instance, which keeps the loaded object in a slot
 * of the current run, so every user in that run shares one object. Material rows get their key
 * from CombineId, so the same materials in a different order give the same key.
 */
#include "framework/data/audio/AudioSystemSetting.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "framework/core/RunState.h"
#include "framework/core/editor/OrlimEditorBridge.h"
#include "framework/data/audio/AudioSystem.h"

#include <algorithm>

namespace OrlimGame {

void AudioParam::Describe(Engine::TypeBuilder<AudioParam>& type) {
    type.Field("audioId", &AudioParam::audioId)
        .Field("name", &AudioParam::name)
        .Field("volumeFactor", &AudioParam::volumeFactor)
        .Field("pitchFactor", &AudioParam::pitchFactor)
        .Field("audioPath", &AudioParam::audioPath)
        .Field("randomAudios", &AudioParam::randomAudios);
}

std::string AudioMaterialParam::ID() const {
    return AudioExtra::CombineId(materials);
}

void AudioMaterialParam::Describe(Engine::TypeBuilder<AudioMaterialParam>& type) {
    type.Field("matchAudioId", &AudioMaterialParam::matchAudioId).Field("materials", &AudioMaterialParam::materials);
}

// The caller's list is copied before sorting, so its order stays as it was. {"wood", "metal"}
// becomes "metal_wood", and duplicates stay: {"a", "a"} gives "a_a".
std::string AudioExtra::CombineId(const std::vector<std::string>& items) {
    std::vector<std::string> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    std::string id;
    for (size_t i = 0; i < sorted.size(); ++i) {
        id += i == 0 ? sorted[i] : "_" + sorted[i];
    }
    return id;
}

std::shared_ptr<AudioSystemSetting> AudioSystemSetting::Instance() {
    // This must be a reference: the assignment below then fills the run's slot itself, and later
    // calls skip the load.
    auto& held = RunState::Of().Slot<AudioSystemSetting>();
    if (!held) {
        auto* resources = Engine::Application::Current()->FindService<Engine::Resources>();
        // Both a missing resource service and a failed load leave the slot null, so callers must
        // be ready for a null result.
        held = resources ? resources->Load<AudioSystemSetting>("AudioSystemSetting") : nullptr;
        if (!held) {
            Engine::Log::Error("项目未设置AudioSystemSetting");
        }
    }
    return held;
}

void AudioSystemSetting::OpenWindow() {
    OrlimEditorBridge::Internal_OpenAudioSystemWindow();
}

std::string AudioSystemSetting::HelpText() {
    return std::string("帮助：请将音频文件放在\"") + AudioSystem::SoundFolderPath + "\"目录下";
}

void AudioSystemSetting::Describe(Engine::TypeBuilder<AudioSystemSetting>& type) {
    type.Field("gcFrameRate", &AudioSystemSetting::gcFrameRate)
        .Field("maxSoundPool", &AudioSystemSetting::maxSoundPool)
        .Field("maxMusicPool", &AudioSystemSetting::maxMusicPool)
        .Field("audioParams", &AudioSystemSetting::audioParams)
        .Field("audioMaterials", &AudioSystemSetting::audioMaterials);
}

} // namespace OrlimGame
