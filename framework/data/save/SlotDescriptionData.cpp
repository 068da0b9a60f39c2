/*
 * Keeps a map from slot name to info text in step with one JSON string in the owning store, plus a
 * cache of the captures loaded for those names. Loading fills the map first and then builds the
 * cache from its names. An edit changes the map, then the cache, then asks the owner to save, and
 * the before-save hook turns the map into text. The map decides which slots count as described;
 * the cache only adds to it.
 */
#include "framework/data/save/SlotDescriptionData.h"

#include "engine/core/Log.h"
#include "framework/core/tools/JsonUtil.h"
#include "framework/data/save/BaseSaveData.h"

namespace OrlimGame {

void SlotDescriptionData::OnLoadAfterHandle(const std::string& slotName) {
    SubSaveData::OnLoadAfterHandle(slotName);
    auto store = Owner();
    _slotDatas =
        FromJson<OrderedDictionary<std::string, std::string>>(store ? store->GetString(SLOT_DESCRIPTION_KEY, "") : "");
    if (!_slotDatas) {
        _slotDatas.emplace();
    }
    // Has to follow the map's assignment, since the cache is built from its names.
    CacheSlotSaveParams();
}

void SlotDescriptionData::OnDataDeletedHandle() {
    SubSaveData::OnDataDeletedHandle();
    _slotDatas.emplace();
    _cacheSlotSaveParams.reset();
}

void SlotDescriptionData::OnSaveBeforeHandle(const std::string& slotName) {
    SubSaveData::OnSaveBeforeHandle(slotName);
    // Without a map, as before the first load, the stored text is left as it is; an empty map is
    // written and replaces it.
    if (auto store = Owner(); store && _slotDatas) {
        store->SetString(SLOT_DESCRIPTION_KEY, JsonUtil::ToJson(*_slotDatas));
    }
}

void SlotDescriptionData::CacheSlotSaveParams() {
    if (!_slotDatas) {
        return;
    }
    // Clearing first drops the captures of slots that the newly loaded map no longer names.
    if (_cacheSlotSaveParams) {
        _cacheSlotSaveParams->clear();
    }
    // ReloadSlotParam changes the cache and not _slotDatas, so this iteration stays valid.
    for (const auto& [slotName, info] : *_slotDatas) {
        ReloadSlotParam(slotName);
    }
}

void SlotDescriptionData::ReloadSlotParam(const std::string& slotName) {
    auto store = Owner();
    if (!store || !HasSlotParam(slotName)) {
        return;
    }
    if (std::shared_ptr<SlotSaveParam> param = store->Internal_LoadSlotSaveParam(slotName)) {
        if (!_cacheSlotSaveParams) {
            _cacheSlotSaveParams.emplace();
        }
        _cacheSlotSaveParams->insert_or_assign(slotName, std::move(param));
    }
}

void SlotDescriptionData::SaveSlotParam(const std::string& slotName, const std::string& info) {
    if (info.empty()) {
        return;
    }
    if (!_slotDatas) {
        _slotDatas.emplace();
    }
    _slotDatas->insert_or_assign(slotName, info);
    // The entry must already be in the map, because ReloadSlotParam returns early for a slot
    // without one.
    ReloadSlotParam(slotName);
    SaveNow();
}

void SlotDescriptionData::DeleteSlotParam(const std::string& slotName) {
    if (!HasSlotParam(slotName)) {
        return;
    }
    _slotDatas->erase(slotName);
    if (_cacheSlotSaveParams) {
        _cacheSlotSaveParams->erase(slotName);
    }
    SaveNow();
}

bool SlotDescriptionData::HasSlotParam(const std::string& slotName) const {
    return _slotDatas && _slotDatas->contains(slotName);
}

std::string SlotDescriptionData::GetSlotParam(const std::string& slotName) const {
    if (!HasSlotParam(slotName)) {
        return {};
    }
    return _slotDatas->find(slotName)->second;
}

std::shared_ptr<SlotSaveParam> SlotDescriptionData::GetSlotSaveParam(const std::string& slotName) const {
    if (!_cacheSlotSaveParams) {
        return nullptr;
    }
    auto found = _cacheSlotSaveParams->find(slotName);
    return found == _cacheSlotSaveParams->end() ? nullptr : found->second;
}

std::shared_ptr<SlotParamData> SlotDescriptionData::GetSlotParamData(const std::string& slotName) const {
    if (!HasSlotParam(slotName)) {
        return nullptr;
    }
    auto data = std::make_shared<SlotParamData>();
    // Without a cached capture the icon stays null and the info is still returned.
    if (auto param = GetSlotSaveParam(slotName)) {
        data->icon = param->icon;
    }
    data->info = GetSlotParam(slotName);
    return data;
}

} // namespace OrlimGame
