#pragma once

#include "framework/data/save/BaseAutoSaveData.h"

namespace OrlimGame {

/// A store whose values are the engine's typed preferences: ready at once, without slots, written to the
/// preferences file by every save.
class SaveDataForPreferences : public BaseAutoSaveData {
public:
    static std::shared_ptr<SaveDataForPreferences> Create(const std::string& userId = "",
                                                          std::shared_ptr<BaseSaveSetting> setting = nullptr) {
        return BaseSaveData::Create<SaveDataForPreferences>(userId, std::move(setting));
    }
    using BaseAutoSaveData::BaseAutoSaveData;

    void SetData(const std::string& key, const std::string& value) override;
    void SetData(const std::string& key, float value) override;
    void SetData(const std::string& key, int value) override;
    std::string GetData(const std::string& key, const std::string& defaultValue) override;
    float GetData(const std::string& key, float defaultValue) override;
    int GetData(const std::string& key, int defaultValue) override;
    bool HasData(const std::string& key) override;
    void DeleteData(const std::string& key) override;
    /// Refused: the preferences also hold what other parts of the application keep there.
    void DeleteAllData() override;
    bool IsSupportSlot() override { return false; }

protected:
    void OnInitHandle() override;
    void OnDeleteSaveFileHandle() override;
    void OnLoadDataHandle(const std::string& slotName) override;
    void OnDeleteSlotHandle(const std::string&) override {}
    bool OnHasSlotHandle(const std::string&) override { return false; }
    void OnSaveDataHandle(const std::string& slotName, const std::shared_ptr<SlotSaveParam>& saveParam) override;
};

} // namespace OrlimGame
