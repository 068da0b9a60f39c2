#pragma once

#include "framework/data/save/BaseSaveData.h"
#include "framework/data/save/SaveEventDispatcher.h"

#include <memory>
#include <string>
#include <type_traits>

namespace OrlimGame {

/// The application's save stores: Default (the chapter being played), Global (what all chapters share) and Local,
/// each position with a dispatcher that keeps its listeners across a change of store; with shortcuts on Default.
class SaveDataManager {
public:
    SaveDataManager();

    const std::shared_ptr<SaveEventDispatcher> localEvent;
    const std::shared_ptr<SaveEventDispatcher> defaultEvent;
    const std::shared_ptr<SaveEventDispatcher> globalEvent;

    /// The held store; when none is held, a preferences store, made once and not attached to defaultEvent.
    const std::shared_ptr<BaseSaveData>& Default();
    const std::shared_ptr<BaseSaveData>& Local();
    /// The held store, or Default when none is held.
    const std::shared_ptr<BaseSaveData>& Global();
    /// Each setter disposes the store it replaces and attaches the position's dispatcher to the new one.
    void SetDefault(std::shared_ptr<BaseSaveData> store);
    void SetGlobal(std::shared_ptr<BaseSaveData> store);
    void SetLocal(std::shared_ptr<BaseSaveData> store);

    /// The engine's persistent data folder of the application.
    static std::string DefaultSaveFolderPath();

    template <typename E>
        requires std::is_enum_v<E>
    void SetData(const std::string& key, E value) {
        Default()->SetEnum(key, value);
    }
    void SetData(const std::string& key, int value) { Default()->SetInt(key, value); }
    void SetData(const std::string& key, float value) { Default()->SetFloat(key, value); }
    void SetData(const std::string& key, bool value) { Default()->SetBool(key, value); }
    void SetData(const std::string& key, const std::string& value) { Default()->SetString(key, value); }
    // A literal would otherwise take the bool overload.
    void SetData(const std::string& key, const char* value) { Default()->SetString(key, value); }
    template <typename E>
        requires std::is_enum_v<E>
    int GetData(const std::string& key, E defaultValue) {
        return Default()->GetEnum(key, defaultValue);
    }
    int GetData(const std::string& key, int defaultValue) { return Default()->GetInt(key, defaultValue); }
    float GetData(const std::string& key, float defaultValue) { return Default()->GetFloat(key, defaultValue); }
    bool GetData(const std::string& key, bool defaultValue) { return Default()->GetBool(key, defaultValue); }
    std::string GetData(const std::string& key, const std::string& defaultValue) {
        return Default()->GetString(key, defaultValue);
    }
    std::string GetData(const std::string& key, const char* defaultValue) {
        return Default()->GetString(key, defaultValue);
    }
    bool HasData(const std::string& key) { return Default()->HasKey(key); }
    void DeleteData(const std::string& key) { Default()->DeleteKey(key); }
    void DeleteAllData() { Default()->DeleteAll(); }
    void SaveNow() { Default()->SaveDataNow(); }
    void Save() { Default()->SaveDataNow(); }
    void DeleteSaveFile() { Default()->DeleteSaveFile(); }

private:
    static void Replace(std::shared_ptr<BaseSaveData>& position, std::shared_ptr<BaseSaveData> store,
                        SaveEventDispatcher& dispatcher);

    std::shared_ptr<BaseSaveData> m_local;
    std::shared_ptr<BaseSaveData> m_defalut;
    std::shared_ptr<BaseSaveData> m_global;
};

} // namespace OrlimGame
