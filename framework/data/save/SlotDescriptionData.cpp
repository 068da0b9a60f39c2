#include "framework/data/save/SlotDescriptionData.h"

#include "engine/core/Log.h"
#include "framework/core/tools/JsonUtil.h"
#include "framework/data/save/BaseSaveData.h"

namespace OrlimGame {

void SlotDescriptionData::Internal_Init(BaseSaveData& store) {
    owner = std::static_pointer_cast<BaseSaveData>(store.shared_from_this());
}

void SlotDescriptionData::OnLoadAfterHandle(const std::string&) {
    auto store = Owner();
    std::optional<OrderedDictionary<std::string, std::string>> read;
    try {
        read = JsonUtil::FromJson<OrderedDictionary<std::string, std::string>>(
            store ? store->GetString(SLOT_DESCRIPTION_KEY, "") : "");
    } catch (const JsonError& error) {
        // One unreadable record must not stop the store's load; the slots themselves are untouched.
        Engine::Log::Error("{} could not be read, the slots start undescribed: {}", SLOT_DESCRIPTION_KEY, error.what());
    }
    _slotDatas = read ? std::move(read) : std::make_optional<OrderedDictionary<std::string, std::string>>();
    CacheSlotSaveParams();
}

void SlotDescriptionData::Internal_DataDeleted() {
    _slotDatas.emplace();
    _cacheSlotSaveParams.reset();
}

void SlotDescriptionData::OnSaveBeforeHandle(const std::string&) {
    if (auto store = Owner(); store && _slotDatas) {
        store->SetString(SLOT_DESCRIPTION_KEY, JsonUtil::ToJson(*_slotDatas));
    }
}

void SlotDescriptionData::CacheSlotSaveParams() {
    if (!_slotDatas) {
        return;
    }
    if (_cacheSlotSaveParams) {
        _cacheSlotSaveParams->clear();
    }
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
    if (auto param = GetSlotSaveParam(slotName)) {
        data->icon = param->icon;
    }
    data->info = GetSlotParam(slotName);
    return data;
}

void SlotDescriptionData::SaveNow() {
    if (auto store = Owner()) {
        store->SaveDataNow();
    }
}

} // namespace OrlimGame
