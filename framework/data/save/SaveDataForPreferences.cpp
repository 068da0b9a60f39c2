/*
 * Passes typed reads and writes straight to the engine's shared preferences service, so the store
 * keeps no copy of the values itself. Each change is followed by AutoSave, and OnSaveDataHandle is
 * where the preferences are asked to save and the outcome is reported. Loading has nothing to
 * fetch and reports success at once.
 */
#include "framework/data/save/SaveDataForPreferences.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace OrlimGame {
namespace {

Engine::Preferences& Stored() {
    return Engine::Service<Engine::Preferences>();
}

} // namespace

// Reports the main data set as loaded right after the base initialisation, so the store is usable
// without an explicit load. The text is empty because the values live in the preferences.
void SaveDataForPreferences::OnInitHandle() {
    BaseAutoSaveData::OnInitHandle();
    LoadDataSuccess(std::string(), SaveConstant::AUTO_SAVE_SLOT_NAME);
}

// The value is set before AutoSave, so a save made there already includes it; the other setters
// and DeleteData keep this order.
void SaveDataForPreferences::SetData(const std::string& key, const std::string& value) {
    Stored().SetString(key, value);
    AutoSave();
}

void SaveDataForPreferences::SetData(const std::string& key, float value) {
    Stored().SetFloat(key, value);
    AutoSave();
}

void SaveDataForPreferences::SetData(const std::string& key, int value) {
    Stored().SetInt(key, value);
    AutoSave();
}

std::string SaveDataForPreferences::GetData(const std::string& key, const std::string& defaultValue) {
    return Stored().GetString(key, defaultValue);
}

float SaveDataForPreferences::GetData(const std::string& key, float defaultValue) {
    return Stored().GetFloat(key, defaultValue);
}

int SaveDataForPreferences::GetData(const std::string& key, int defaultValue) {
    return Stored().GetInt(key, defaultValue);
}

bool SaveDataForPreferences::HasData(const std::string& key) {
    return Stored().HasKey(key);
}

void SaveDataForPreferences::DeleteData(const std::string& key) {
    Stored().DeleteKey(key);
    AutoSave();
}

void SaveDataForPreferences::DeleteAllData() {
    Engine::Log::Error("该存档系统支持多槽存档，以防出错，不允许Preferences删除所有数据");
}

// Unlike DeleteAllData, this does pass the request on, and it reaches the whole shared
// preferences, not just keys set through this store.
void SaveDataForPreferences::OnDeleteSaveFileHandle() {
    Stored().DeleteAll();
}

void SaveDataForPreferences::OnLoadDataHandle(const std::string& slotName) {
    LoadDataSuccess(std::string(), slotName);
}

// Ends in exactly one of SaveFail and SaveSuccess. The slot param is ignored, so a capture image
// passed here is not stored.
void SaveDataForPreferences::OnSaveDataHandle(const std::string& slotName, const std::shared_ptr<SlotSaveParam>&) {
    if (Engine::FileResult written = Stored().Save(); !written) {
        SaveFail(written.Reason(), slotName);
        return;
    }
    LogInfo("SaveDataForPreferences存储成功");
    SaveSuccess(slotName);
}

} // namespace OrlimGame
