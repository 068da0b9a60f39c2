#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace OrlimGame::KeyValueStore {

namespace Detail {
/// The prefix and `key`, with the account and "_" between them when there is an account.
std::string JoinKey(std::string_view prefix, std::string_view account, std::string_view key);
void SetPreference(const std::string& key, std::string_view value);
void SetPreference(const std::string& key, float value);
void SetPreference(const std::string& key, int value);
std::string GetPreference(const std::string& key, std::string_view fallback);
float GetPreference(const std::string& key, float fallback);
int GetPreference(const std::string& key, int fallback);
void SavePreferences();
std::string NumberText(float value);
std::string NumberText(int value);
/// 0 for a text that is not a number of that kind.
float ParseFloat(const std::string& text);
int ParseInt(const std::string& text);
} // namespace Detail

/// A module's store of typed values: complete keys (the family's prefix, the bound account, the key) are handed to
/// the virtual operations, which a store file fills in. `Family::prefix` names the family.
template <typename Family>
class BaseSaveFile {
public:
    virtual ~BaseSaveFile() = default;

    void SetString(std::string_view key, std::string_view value) { SetStringImplement(ExchangeKey(key), value); }
    std::string GetString(std::string_view key, std::string_view defaultValue) {
        return GetStringImplement(ExchangeKey(key), defaultValue);
    }
    void SetFloat(std::string_view key, float value) { SetFloatImplement(ExchangeKey(key), value); }
    float GetFloat(std::string_view key, float defaultValue) {
        return GetFloatImplement(ExchangeKey(key), defaultValue);
    }
    void SetInt(std::string_view key, int value) { SetIntImplement(ExchangeKey(key), value); }
    int GetInt(std::string_view key, int defaultValue) { return GetIntImplement(ExchangeKey(key), defaultValue); }
    void Save() { SaveNowImplement(); }

    std::string ExchangeKey(std::string_view key) const { return Detail::JoinKey(Family::prefix, _account, key); }
    const std::string& Account() const { return _account; }

protected:
    explicit BaseSaveFile(std::string account = {}) : _account(std::move(account)) {}

    virtual void SetStringImplement(const std::string& key, std::string_view value) = 0;
    virtual std::string GetStringImplement(const std::string& key, std::string_view defaultValue) = 0;
    virtual void SetFloatImplement(const std::string& key, float value) = 0;
    virtual float GetFloatImplement(const std::string& key, float defaultValue) = 0;
    virtual void SetIntImplement(const std::string& key, int value) = 0;
    virtual int GetIntImplement(const std::string& key, int defaultValue) = 0;
    virtual void SaveNowImplement() = 0;

    /// Empty for a store that all players share.
    std::string _account;
};

/// The store file over the engine's stored preferences, in their own types; writing does not save.
template <typename Family>
class SaveFileForPreferences : public BaseSaveFile<Family> {
public:
    explicit SaveFileForPreferences(std::string account = {}) : BaseSaveFile<Family>(std::move(account)) {}

protected:
    void SetStringImplement(const std::string& key, std::string_view value) override {
        Detail::SetPreference(key, value);
    }
    std::string GetStringImplement(const std::string& key, std::string_view defaultValue) override {
        return Detail::GetPreference(key, defaultValue);
    }
    void SetFloatImplement(const std::string& key, float value) override { Detail::SetPreference(key, value); }
    float GetFloatImplement(const std::string& key, float defaultValue) override {
        return Detail::GetPreference(key, defaultValue);
    }
    void SetIntImplement(const std::string& key, int value) override { Detail::SetPreference(key, value); }
    int GetIntImplement(const std::string& key, int defaultValue) override {
        return Detail::GetPreference(key, defaultValue);
    }
    void SaveNowImplement() override { Detail::SavePreferences(); }
};

/// A store file whose values live only as long as the object: texts as given, numbers as their decimal text.
template <typename Family>
class DictionarySaveFile : public BaseSaveFile<Family> {
public:
    DictionarySaveFile() = default;

    std::map<std::string, std::string, std::less<>> cacheData;

protected:
    void SetStringImplement(const std::string& key, std::string_view value) override {
        cacheData[key] = std::string(value);
    }
    std::string GetStringImplement(const std::string& key, std::string_view defaultValue) override {
        auto found = cacheData.find(key);
        return found == cacheData.end() ? std::string(defaultValue) : found->second;
    }
    void SetFloatImplement(const std::string& key, float value) override { cacheData[key] = Detail::NumberText(value); }
    float GetFloatImplement(const std::string& key, float defaultValue) override {
        auto found = cacheData.find(key);
        return found == cacheData.end() ? defaultValue : Detail::ParseFloat(found->second);
    }
    void SetIntImplement(const std::string& key, int value) override { cacheData[key] = Detail::NumberText(value); }
    int GetIntImplement(const std::string& key, int defaultValue) override {
        auto found = cacheData.find(key);
        return found == cacheData.end() ? defaultValue : Detail::ParseInt(found->second);
    }
    void SaveNowImplement() override {}
};

namespace Detail {
/// The slot of the current file of one family, kept by the running application.
std::shared_ptr<void>& CurrentFileSlot(const std::type_info& family);
} // namespace Detail

/// The family's static face over its current store file, which belongs to the running application: a preferences
/// file shared by all players until another is set.
template <typename Family>
class SaveSystem {
public:
    SaveSystem() = delete;

    static std::shared_ptr<BaseSaveFile<Family>> SaveFile() {
        std::shared_ptr<void>& slot = Detail::CurrentFileSlot(typeid(Family));
        if (!slot) {
            slot = std::shared_ptr<BaseSaveFile<Family>>(std::make_shared<SaveFileForPreferences<Family>>());
        }
        return std::static_pointer_cast<BaseSaveFile<Family>>(slot);
    }
    /// Null returns to the default file at the next access.
    static void SetCustomSaveFile(std::shared_ptr<BaseSaveFile<Family>> file) {
        Detail::CurrentFileSlot(typeid(Family)) = std::move(file);
    }

    static void SetString(std::string_view key, std::string_view value) { SaveFile()->SetString(key, value); }
    static void SetFloat(std::string_view key, float value) { SaveFile()->SetFloat(key, value); }
    static void SetInt(std::string_view key, int value) { SaveFile()->SetInt(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue) {
        return SaveFile()->GetString(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue) { return SaveFile()->GetFloat(key, defaultValue); }
    static int GetInt(std::string_view key, int defaultValue) { return SaveFile()->GetInt(key, defaultValue); }
    static void Save() { SaveFile()->Save(); }
};

} // namespace OrlimGame::KeyValueStore
