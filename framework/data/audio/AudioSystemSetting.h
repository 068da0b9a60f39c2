#pragma once

#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace OrlimGame {

/// One row of the audio table: the clip an audio id plays and how loud and how high.
struct AudioParam {
    std::string audioId;
    /// For the editor only.
    std::string name;
    float volumeFactor = 1;
    float pitchFactor = 1;
    /// Below "Audios/", without extension.
    std::string audioPath;
    /// Further clips below "Audios/": each play then picks one of these and audioPath, all equally likely.
    std::vector<std::string> randomAudios;

    static void Describe(Engine::TypeBuilder<AudioParam>& type);
};

/// One row of the material table: the audio id that a combination of materials sounds with.
struct AudioMaterialParam {
    std::string matchAudioId;
    std::vector<std::string> materials;

    /// The combined id of the materials, whatever their order.
    std::string ID() const;

    static void Describe(Engine::TypeBuilder<AudioMaterialParam>& type);
};

/// Helpers of the audio tables.
struct AudioExtra {
    /// The items sorted by their bytes and joined with "_"; the empty text for no items.
    static std::string CombineId(const std::vector<std::string>& items);
};

/// The audio settings asset "AudioSystemSetting": release periods and pool limits, and the two tables.
class AudioSystemSetting : public Engine::Asset {
public:
    /// Rendered frames between automatic releases of finished tracks; 0 for none.
    int gcFrameRate = 300;
    int maxSoundPool = 16;
    int maxMusicPool = 4;
    std::vector<AudioParam> audioParams;
    std::vector<AudioMaterialParam> audioMaterials;

    /// The run's asset, loaded on first use and again on every use while it is missing, which logs an error.
    static std::shared_ptr<AudioSystemSetting> Instance();

    /// Asks the authoring tools to open the audio settings window.
    void OpenWindow();
    /// The inspector's help line.
    static std::string HelpText();

    static void Describe(Engine::TypeBuilder<AudioSystemSetting>& type);
};

} // namespace OrlimGame
