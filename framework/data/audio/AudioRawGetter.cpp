/*
 * Answers which clip or audio id belongs to a request, from two maps built out of the settings
 * asset. Init must run first, since every lookup by audio id or material reads those maps.
 * GetAudioIdByMaterials leads from a set of materials to an audio id, and GetClipByAudioId leads
 * from that id to a loaded clip. The maps hold copies of the rows, so a later change to the asset
 * shows only after another Init.
 */
#include "framework/data/audio/AudioRawGetter.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/data/audio/AudioSystem.h"

namespace OrlimGame {

AudioRawGetter::AudioRawGetter() : tempRandomList() {}

// Cleared first because indexing keeps a row that is already there: a second run would keep the
// old values and log each row as a duplicate. Clearing also ends the life of row pointers handed
// out earlier.
void AudioRawGetter::Init() {
    audioParamsDic.clear();
    audioMaterialParams.clear();
    CreateIndex();
}

void AudioRawGetter::CreateIndex() {
    // Without the asset the maps stay as they are, which after Init means empty.
    auto setting = AudioSetting();
    if (!setting) {
        return;
    }
    for (const AudioParam& param : setting->audioParams) {
        if (!audioParamsDic.try_emplace(param.audioId, param).second) {
            Engine::Log::Error("Audio键值重复：{}", param.audioId);
        }
    }
    for (const AudioMaterialParam& param : setting->audioMaterials) {
        const std::string id = param.ID();
        if (!audioMaterialParams.try_emplace(id, param).second) {
            Engine::Log::Error("AudioMaterial键值重复：{}", id);
        }
    }
}

// The pointer leads into the map, so it must not be kept across an Init.
const AudioParam* AudioRawGetter::GetAudioParam(const std::string& audioId) const {
    auto found = audioParamsDic.find(audioId);
    return found == audioParamsDic.end() ? nullptr : &found->second;
}

std::shared_ptr<Engine::AudioClip> AudioRawGetter::GetClipByAudioId(const std::string& audioId) {
    const AudioParam* param = GetAudioParam(audioId);
    if (!param) {
        return nullptr;
    }
    const std::string* path = &param->audioPath;
    if (!param->randomAudios.empty()) {
        tempRandomList.clear();
        // The main path takes part in the draw too: with two alternatives the list has three
        // entries and the index runs from 0 to 2.
        tempRandomList.push_back(param->audioPath);
        tempRandomList.insert(tempRandomList.end(), param->randomAudios.begin(), param->randomAudios.end());
        const int count = static_cast<int>(tempRandomList.size());
        path = &tempRandomList[static_cast<size_t>(Engine::Application::Current()->GetRandom().Range(0, count))];
    }
    // The rows hold paths below the sound folder, so the prefix is added here; GetClipByResPath
    // expects the whole resource path.
    return GetClipByResPath(AudioSystem::SoundResPath + *path);
}

std::shared_ptr<Engine::AudioClip> AudioRawGetter::GetClipByResPath(const std::string& resPath) const {
    auto* resources = Engine::Application::Current()->FindService<Engine::Resources>();
    if (resPath.empty() || !resources) {
        return nullptr;
    }
    return resources->Load<Engine::AudioClip>(resPath);
}

const AudioMaterialParam* AudioRawGetter::GetAudioMaterial(const std::vector<std::string>& materials) const {
    // A match needs CombineId to build the same text from the list as the row's ID() gave when it
    // was indexed.
    auto found = audioMaterialParams.find(AudioExtra::CombineId(materials));
    return found == audioMaterialParams.end() ? nullptr : &found->second;
}

std::string AudioRawGetter::GetAudioIdByMaterials(const std::vector<std::string>& materials) const {
    const AudioMaterialParam* param = GetAudioMaterial(materials);
    return param ? param->matchAudioId : std::string();
}

} // namespace OrlimGame
