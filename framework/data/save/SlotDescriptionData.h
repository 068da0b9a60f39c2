#pragma once

#include "framework/core/tools/OrderedDictionary.h"
#include "framework/data/save/SaveSetting.h"
#include "framework/data/save/SubSaveData.h"

#include <memory>
#include <optional>
#include <string>

namespace OrlimGame {

/// What a caller gives with a slot save and gets back for a described slot.
class SlotParamData {
public:
    std::shared_ptr<Engine::Texture> icon;
    std::string info;
};

/// The description of each saved slot: an info text kept under "SlotDescription" in the slot-description store, and
/// the slot's capture image read back from the Default store's capture folder.
class SlotDescriptionData : public SubSaveData<SlotDescriptionData> {
public:
    static constexpr const char* SLOT_DESCRIPTION_KEY = "SlotDescription";

    void CacheSlotSaveParams();
    void ReloadSlotParam(const std::string& slotName);
    /// Stores the info and writes the description store at once; an empty info describes nothing.
    void SaveSlotParam(const std::string& slotName, const std::string& info);
    void DeleteSlotParam(const std::string& slotName);
    bool HasSlotParam(const std::string& slotName) const;
    std::string GetSlotParam(const std::string& slotName) const;
    std::shared_ptr<SlotSaveParam> GetSlotSaveParam(const std::string& slotName) const;
    /// Nothing for a slot without a description.
    std::shared_ptr<SlotParamData> GetSlotParamData(const std::string& slotName) const;
    int ExistSlotCount() const { return _slotDatas ? static_cast<int>(_slotDatas->size()) : 0; }
    const std::optional<OrderedDictionary<std::string, std::string>>& SlotDatas() const { return _slotDatas; }

protected:
    void OnLoadAfterHandle(const std::string& slotName) override;
    void OnSaveBeforeHandle(const std::string& slotName) override;
    /// The descriptions start empty, and the next save writes them so.
    void OnDataDeletedHandle() override;

private:
    std::optional<OrderedDictionary<std::string, std::string>> _slotDatas;
    std::optional<OrderedDictionary<std::string, std::shared_ptr<SlotSaveParam>>> _cacheSlotSaveParams;
};

} // namespace OrlimGame
