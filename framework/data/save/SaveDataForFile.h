#pragma once

#include "engine/platform/FileReplace.h"
#include "framework/data/save/BaseFileSaveData.h"

#include <optional>
#include <set>

namespace OrlimGame {

/// The file store: one JSON file per data set and slot in savePath/savedatas, dated backups of the loaded files
/// in savePath/savedatas_backup, and one PNG capture per slot. Every file is replaced whole, never written in place.
/// A data file that could not be read is copied to "<file>.bad" before anything replaces or deletes it.
class SaveDataForFile : public BaseFileSaveData {
public:
    static std::shared_ptr<SaveDataForFile> Create(const std::string& userId, const std::string& savePath,
                                                   const std::string& fileName,
                                                   std::shared_ptr<BaseSaveSetting> setting = nullptr) {
        return BaseSaveData::Create<SaveDataForFile>(userId, savePath, fileName, std::move(setting));
    }
    SaveDataForFile(std::string userId, std::string savePath, std::string fileName,
                    std::shared_ptr<BaseSaveSetting> setting);

    const std::string& BaseFolderPath() const { return _savePath; }
    const std::string& InitSavePath() const { return _savePath; }
    const std::string& InitFileName() const { return _fileName; }
    std::string FolderPath() const { return _savePath + "/savedatas"; }
    /// The file name, then "_" and the user id when there is one.
    std::string FileName() const;
    /// The base name, then "_" and the slot name for a slot.
    std::string GetFileName(const std::string& slotName) const;
    std::string GetFilePath(const std::string& slotName) const;
    std::string BackupFolderPath() const { return _savePath + "/savedatas_backup"; }
    /// Named by the local date and minute now.
    std::string BackupFilePath() const;
    std::string CaptureFolder() const { return FolderPath() + "/capture/"; }
    std::string GetCapturePath(const std::string& slotName) const { return CaptureFolder() + slotName + ".png"; }
    std::shared_ptr<SaveSettingForFile> CurrentSetting() const;

    bool IsSupportSlot() override { return true; }

    std::shared_ptr<Engine::Texture> LoadSlotCapture(const std::string& slotName);
    void SaveSlotCapture(const std::string& slotName, const std::shared_ptr<Engine::Texture>& icon);
    /// A failure is logged; the load that asked for it goes on.
    void BackUpSaveFile(const std::string& filePath);
    /// Nothing for a missing file; raises std::runtime_error when it can't be read.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path);
    /// Creates or replaces the file; a failure is logged and returned as false.
    bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
    void SaveToFile(const std::string& filePath);

    /// The system calls that replacing a file makes, so that a test can make any of them fail.
    void SetFileSteps(Engine::FileSteps steps) { fileSteps = std::move(steps); }

protected:
    void OnLoadDataHandle(const std::string& slotName) override;
    void OnSaveDataHandle(const std::string& slotName, const std::shared_ptr<SlotSaveParam>& saveParam) override;
    void OnDeleteSlotHandle(const std::string& slotName) override;
    void OnDeleteSaveFileHandle() override;
    bool OnHasSlotHandle(const std::string& slotName) override;
    std::shared_ptr<SlotSaveParam> OnLoadSlotSaveParamHandle(const std::string& slotName) override;

private:
    void FailLoad(const std::string& path, const std::string& message, const std::string& slotName);
    /// Copies an unread file aside before it goes; the reason when that failed, nothing otherwise.
    std::optional<std::string> KeepUnreadFile(const std::string& path);

    std::string _savePath;
    std::string _fileName;
    Engine::FileSteps fileSteps = Engine::FileSteps::System();
    /// Files that exist but failed to load, and are not yet copied aside.
    std::set<std::string> unreadFiles;
};

} // namespace OrlimGame
