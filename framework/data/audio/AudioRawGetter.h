#pragma once

#include "framework/data/audio/AudioSystemSetting.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace OrlimGame {

/// The audio settings' tables indexed by audio id and by combined material id, and the clips of the ids.
class AudioRawGetter {
public:
    AudioRawGetter();

    /// Indexes both tables of the settings asset.
    void Init();
    /// The first row of an id or a material combination wins; each later one is logged and skipped.
    void CreateIndex();

    const AudioParam* GetAudioParam(const std::string& audioId) const;
    /// A clip of the id, picked at random among its alternatives and loaded from "Audios/"; nothing for an id
    /// without a row or a path without a clip.
    std::shared_ptr<Engine::AudioClip> GetClipByAudioId(const std::string& audioId);
    /// Nothing for an empty path or one without a clip.
    std::shared_ptr<Engine::AudioClip> GetClipByResPath(const std::string& resPath) const;
    const AudioMaterialParam* GetAudioMaterial(const std::vector<std::string>& materials) const;
    /// The empty text when no row matches.
    std::string GetAudioIdByMaterials(const std::vector<std::string>& materials) const;

    std::shared_ptr<AudioSystemSetting> AudioSetting() const { return AudioSystemSetting::Instance(); }

private:
    std::map<std::string, AudioParam> audioParamsDic;
    std::map<std::string, AudioMaterialParam> audioMaterialParams;
    // Reused by every pick, so that a pick allocates no list.
    std::vector<std::string> tempRandomList;
};

} // namespace OrlimGame
