#pragma once

#include <memory>
#include <string>

namespace Engine {
class Texture;
}

namespace OrlimGame {

/// How a file store hides its keys and values.
enum class EncryptType { None = 0, DES = 1 };

/// The options of one save store.
class BaseSaveSetting {
public:
    virtual ~BaseSaveSetting() = default;

    /// When set, the store writes its trace lines to the log.
    bool debugMode = false;
    /// Minimum game time, in seconds, between an automatic save and the previous save or load.
    float saveInterval = 5;
    EncryptType encryptType = EncryptType::None;
};

/// The options of a file store.
class SaveSettingForFile : public BaseSaveSetting {
public:
    /// Copy the data file to the backup folder each time it is loaded.
    bool autoBackup = false;
};

/// Names shared by the whole save system.
struct SaveConstant {
    /// The slot name of the main data set: an empty slot name always means the main data set.
    static constexpr const char* AUTO_SAVE_SLOT_NAME = "";
};

/// What a slot save hands to the back end besides the data: the slot's capture image.
class SlotSaveParam {
public:
    std::shared_ptr<Engine::Texture> icon;
};

} // namespace OrlimGame
