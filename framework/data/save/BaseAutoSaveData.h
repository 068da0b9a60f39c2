#pragma once

#include "framework/data/save/BaseSaveData.h"

namespace OrlimGame {

/// A store that notices its own changes and writes them: every frame once `saveInterval` seconds of game time have
/// passed since the last save or load, when the game pauses, and at quit once the scenes' objects were disabled.
class BaseAutoSaveData : public BaseSaveData {
public:
    using BaseSaveData::BaseSaveData;

    void SetData(const std::string&, const std::string&) override {}
    void SetData(const std::string&, float) override {}
    void SetData(const std::string&, int) override {}
    std::string GetData(const std::string&, const std::string& defaultValue) override { return defaultValue; }
    float GetData(const std::string&, float defaultValue) override { return defaultValue; }
    int GetData(const std::string&, int defaultValue) override { return defaultValue; }
    bool HasData(const std::string&) override { return false; }
    void DeleteData(const std::string&) override {}
    void DeleteAllData() override {}

    /// Back ends call it after every change of their data.
    void AutoSave() { isDirty = true; }
    void SetNextTime();
    /// The per-frame check.
    void UpdateHandle();
    bool IsDirty() const { return isDirty || IsSubDataDirty(); }

protected:
    void OnInitHandle() override;
    void OnLoadDataSuccessHandle() override;
    void OnLoadDataHandle(const std::string&) override {}
    void OnSaveDataNowHandle(const std::string& slotName, const std::shared_ptr<SlotSaveParam>& saveParam) override;
    void OnDestroyHandle() override;
    void OnSaveFailHandle(const std::string& slotName) override;

    /// Writes the data set and reports SaveSuccess or SaveFail.
    virtual void OnSaveDataHandle(const std::string& slotName, const std::shared_ptr<SlotSaveParam>& saveParam) = 0;
    /// Called every frame after the automatic-save check.
    virtual void OnUpdateHandle() {}

    bool isDirty = false;
    double nextSaveTime = 0;

private:
    /// Saves a loaded store that holds unsaved changes, at once.
    void SavePending();
    void OnPause(bool paused);
};

} // namespace OrlimGame
