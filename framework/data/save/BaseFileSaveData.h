#pragma once

#include "framework/core/tools/OrderedDictionary.h"
#include "framework/data/save/BaseAutoSaveData.h"

#include <string>
#include <vector>

namespace OrlimGame {

/// A store whose data are a map of texts, numbers held as their text, optionally with every key and value
/// DES-encrypted, and handed to its file as one JSON object of text members.
class BaseFileSaveData : public BaseAutoSaveData {
public:
    using CacheMap = OrderedDictionary<std::string, std::string>;

    /// The cipher's key and vector come from the deployment's settings ("saveSetting"), read only by a store that
    /// encrypts.
    BaseFileSaveData(std::string userId, std::shared_ptr<BaseSaveSetting> setting);

    void SetData(const std::string& key, const std::string& value) override;
    void SetData(const std::string& key, float value) override;
    void SetData(const std::string& key, int value) override;
    std::string GetData(const std::string& key, const std::string& defaultValue) override;
    /// The default for a missing key; 0 for a value that is no number.
    float GetData(const std::string& key, float defaultValue) override;
    int GetData(const std::string& key, int defaultValue) override;
    bool HasData(const std::string& key) override;
    void DeleteData(const std::string& key) override;
    void DeleteAllData() override;

    void CacheValue(std::string key, std::string value);
    /// The text is replaced by its cipher text, or its plain text; a cipher error is logged and leaves it as it was.
    void ResolveEncrypt(std::string& text) const;
    void ResolveDecrypt(std::string& text) const;
    EncryptType CurrentEncryptType() const { return Setting()->encryptType; }

    /// An empty text empties the map, the text null too; text that is not a JSON object of texts raises JsonError
    /// and leaves the map as it was.
    void SetJsonData(const std::string& json);
    /// The map as it would be read from the text; raises as SetJsonData does.
    static CacheMap ParseJsonData(const std::string& json);
    std::string JsonData() const;
    std::vector<uint8_t> JsonBytes() const { return StringToBytes(JsonData()); }
    static std::vector<uint8_t> StringToBytes(const std::string& text);
    /// UTF-8, without the byte-order mark should there be one.
    static std::string BytesToString(const std::vector<uint8_t>& bytes);
    void LoadSaveData(const std::vector<uint8_t>& bytes, const std::string& slotName);
    void LoadSaveData(const std::string& text, const std::string& slotName);

    const CacheMap& CacheData() const { return cacheData; }

    std::string Encrypt_Key;
    std::string Encrypt_IV;

protected:
    void OnDataLoadedHandle(const std::string& data, const std::string& slotName) override;

    CacheMap cacheData;

private:
    std::string StoredKey(const std::string& key) const;
};

} // namespace OrlimGame
