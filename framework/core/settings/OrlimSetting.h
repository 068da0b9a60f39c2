#pragma once

#include "framework/core/settings/BaseSettingsAsset.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace OrlimGame {

/// Application behaviour read by the hub and the login step.
struct GameSetting {
    bool runInBackground = false;
    bool neverSleep = true;
    /// Appended to the save files' names at login.
    std::string defaultUserId;

    static void Describe(Engine::TypeBuilder<GameSetting>& type);
};

/// Desktop-store options.
struct SteamSetting {
    uint32_t steamAppId = 0;
    bool supportAchievement = true;

    /// Whether the section's tool warns about its values; it never does.
    bool ShowWarning() const { return false; }

    static void Describe(Engine::TypeBuilder<SteamSetting>& type);
};

/// The cipher of the save files, for the stores whose setting asks for one; a deployment sets it, nothing is built in.
struct SaveSetting {
    /// DES key and initialisation vector, 8 characters each.
    std::string encryptKey;
    std::string encryptIV;

    static void Describe(Engine::TypeBuilder<SaveSetting>& type);
};

/// Version-control options for the authoring tools; nothing at run time reads them.
struct SVNSetting {
    struct SyncItem {
        std::string leftFolder;
        std::string rightFolder;
        /// The art path of the settings asset's own section.
        std::string ArtPath() const;
        static void Describe(Engine::TypeBuilder<SyncItem>& type);
    };

    std::vector<SyncItem> copyCfgItems;
    std::vector<SyncItem> syncCfgItems;
    bool banshuVersion = false;
    std::vector<SyncItem> banshuCfgItems;
    std::string updateRootPath;
    std::vector<std::string> commitAdditionalPaths;
    std::vector<std::string> commitAdditionalFiles;

    const std::string& ArtPath() const { return artPath; }
    bool HasArtPathConfiged() const { return !artPath.empty(); }
    bool HasArtPathNoConfiged() const { return artPath.empty(); }
    /// The section's title line in the settings tool: "   SVN Art Path：" and the path, or nothing without a path.
    std::string TitleInfo() const;

    static void Describe(Engine::TypeBuilder<SVNSetting>& type);

private:
    std::string artPath;
};

/// The framework's settings asset, "OrlimSetting": the design size and orientation, the version and build time, and
/// its sections.
class OrlimSetting : public BaseSettingsAsset {
public:
    float designWidth = 1920;
    float designHeight = 1080;
    bool isLandscape = true;
    std::string versionInfo;
    std::string buildTime;
    GameSetting gameSetting;
    SteamSetting steamSetting;
    SVNSetting svnSetting;
    SaveSetting saveSetting;

    /// Sets the version to "V" and the local date, as V20240131.
    void SetVersionInfo();
    /// The build time; the local time now when none is set or it can't be read (the latter logged).
    std::chrono::system_clock::time_point BuildDateTime() const;
    void SetThisDirty() {}

    static void Describe(Engine::TypeBuilder<OrlimSetting>& type);
};

} // namespace OrlimGame
