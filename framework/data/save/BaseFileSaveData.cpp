/*
 * Keeps a store's values as text in cacheData, a map whose keys and values are both encrypted
 * unless the encrypt type is None. Setters write through CacheValue and mark the store dirty,
 * while getters encrypt the asked key to find the entry and decrypt what they find. Loaded bytes
 * or text go to LoadDataSuccess, and OnDataLoadedHandle parses the data from JSON into the map;
 * JsonData turns the map back into JSON.
 */
#include "framework/data/save/BaseFileSaveData.h"

#include "engine/core/Log.h"
#include "framework/core/Visitor.h"
#include "framework/core/settings/OrlimSetting.h"
#include "framework/core/tools/JsonUtil.h"
#include "framework/data/save/DesHelper.h"

#include <charconv>

namespace OrlimGame {
namespace {

// The whole text has to be a number in range: read as an int, 12 gives 12, while 12a, 1.5 and
// empty text give 0.
template <typename T>
T ParseNumber(const std::string& text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : T{};
}

} // namespace

BaseFileSaveData::BaseFileSaveData(std::string userId, std::shared_ptr<BaseSaveSetting> setting)
    : BaseAutoSaveData(std::move(userId), std::move(setting)) {
    if (CurrentEncryptType() != EncryptType::None) {
        if (auto settings = Visitor::Settings()) {
            Encrypt_Key = settings->saveSetting.encryptKey;
            Encrypt_IV = settings->saveSetting.encryptIV;
        }
    }
}

void BaseFileSaveData::SetData(const std::string& key, const std::string& value) {
    CacheValue(key, value);
    AutoSave();
}

void BaseFileSaveData::SetData(const std::string& key, float value) {
    // This format gives the shortest text that reads back as the same float, so 0.1f is kept as
    // 0.1.
    SetData(key, fmt::format("{}", value));
}

void BaseFileSaveData::SetData(const std::string& key, int value) {
    SetData(key, std::to_string(value));
}

std::string BaseFileSaveData::GetData(const std::string& key, const std::string& defaultValue) {
    auto found = cacheData.find(StoredKey(key));
    if (found == cacheData.end()) {
        return defaultValue;
    }
    std::string value = found->second;
    ResolveDecrypt(value);
    return value;
}

float BaseFileSaveData::GetData(const std::string& key, float defaultValue) {
    // HasData decides on the default, so an entry that is present but does not parse yields 0 and
    // not defaultValue.
    return HasData(key) ? ParseNumber<float>(GetData(key, std::string())) : defaultValue;
}

int BaseFileSaveData::GetData(const std::string& key, int defaultValue) {
    return HasData(key) ? ParseNumber<int>(GetData(key, std::string())) : defaultValue;
}

bool BaseFileSaveData::HasData(const std::string& key) {
    return cacheData.contains(StoredKey(key));
}

void BaseFileSaveData::DeleteData(const std::string& key) {
    // Deleting an absent key changes nothing, so it does not mark the store dirty.
    if (cacheData.erase(StoredKey(key)) > 0) {
        AutoSave();
    }
}

void BaseFileSaveData::DeleteAllData() {
    cacheData.clear();
    AutoSave();
}

void BaseFileSaveData::CacheValue(std::string key, std::string value) {
    ResolveEncrypt(key);
    ResolveEncrypt(value);
    cacheData.insert_or_assign(key, std::move(value));
}

void BaseFileSaveData::ResolveEncrypt(std::string& text) const {
    if (CurrentEncryptType() == EncryptType::None) {
        return;
    }
    try {
        text = DesHelper::Encrypt(text, Encrypt_Key, Encrypt_IV);
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
    }
}

void BaseFileSaveData::ResolveDecrypt(std::string& text) const {
    if (CurrentEncryptType() == EncryptType::None) {
        return;
    }
    try {
        // When Decrypt raises, the text keeps its stored form and GetData returns that.
        text = DesHelper::Decrypt(text, Encrypt_Key, Encrypt_IV);
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
    }
}

BaseFileSaveData::CacheMap BaseFileSaveData::ParseJsonData(const std::string& json) {
    if (json.empty()) {
        return {};
    }
    // Text that does not parse gives an empty map, the same as empty text.
    return JsonUtil::FromJson<CacheMap>(json).value_or(CacheMap());
}

void BaseFileSaveData::SetJsonData(const std::string& json) {
    cacheData = ParseJsonData(json);
}

std::string BaseFileSaveData::JsonData() const {
    return JsonUtil::ToJson(cacheData);
}

std::vector<uint8_t> BaseFileSaveData::StringToBytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::string BaseFileSaveData::BytesToString(const std::vector<uint8_t>& bytes) {
    static constexpr uint8_t byteOrderMark[] = {0xEF, 0xBB, 0xBF};
    auto begin = bytes.begin();
    // The bytes EF BB BF 7B 7D become the two characters of an empty JSON object. The size is
    // tested first, as std::equal would read past the end of a shorter buffer.
    if (bytes.size() >= 3 && std::equal(byteOrderMark, byteOrderMark + 3, begin)) {
        begin += 3;
    }
    return std::string(begin, bytes.end());
}

void BaseFileSaveData::LoadSaveData(const std::vector<uint8_t>& bytes, const std::string& slotName) {
    LoadDataSuccess(BytesToString(bytes), slotName);
}

void BaseFileSaveData::LoadSaveData(const std::string& text, const std::string& slotName) {
    LoadDataSuccess(text, slotName);
}

void BaseFileSaveData::OnDataLoadedHandle(const std::string& data, const std::string& slotName) {
    BaseAutoSaveData::OnDataLoadedHandle(data, slotName);
    SetJsonData(data);
}

// Lookups rely on encryption giving the same result for the same key text every time, so entries
// stored under another Encrypt_Key or Encrypt_IV would not be found.
std::string BaseFileSaveData::StoredKey(const std::string& key) const {
    std::string stored = key;
    ResolveEncrypt(stored);
    return stored;
}

} // namespace OrlimGame
