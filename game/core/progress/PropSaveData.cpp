/*
 * Keeps two records of the chapter: a map of the prop ids that were picked, and a list of the
 * props now in the backpack with their use counts. Each change to either record ends in a SaveNow,
 * and a call that changes nothing skips it. The load, save and deletion hooks call the base class
 * first and then bring their own data in line with the store.
 */
#include "game/core/progress/PropSaveData.h"

#include <algorithm>

namespace Quarrow {

bool PropSaveData::HaveProp(const std::string& propID) const {
    // An id that was never recorded and one stored as false both read as not picked.
    auto found = _data.find(propID);
    return found != _data.end() && found->second;
}

void PropSaveData::PickProp(const std::string& propID) {
    _data[propID] = true;
    SaveNow();
}

void PropSaveData::OnLoadAfterHandle(const std::string& slotName) {
    MapSaveData::OnLoadAfterHandle(slotName);
    // Raised on every load and deletion, so code that kept an earlier number can tell that its
    // data set has been replaced.
    ++generation;
}

void PropSaveData::OnDataDeletedHandle() {
    MapSaveData::OnDataDeletedHandle();
    ++generation;
}

void PropBackpackVO::Describe(Engine::TypeBuilder<PropBackpackVO>& type) {
    type.Field("propID", &PropBackpackVO::propID).Field("usageCount", &PropBackpackVO::usageCount);
}

bool PropBackpackSaveData::Contains(const std::string& propID) const {
    return std::any_of(_data.begin(), _data.end(), [&](const PropBackpackVO& vo) { return vo.propID == propID; });
}

PropBackpackVO* PropBackpackSaveData::Get(const std::string& propID) {
    auto found =
        std::find_if(_data.begin(), _data.end(), [&](const PropBackpackVO& vo) { return vo.propID == propID; });
    return found == _data.end() ? nullptr : &*found;
}

void PropBackpackSaveData::AddProp(const std::string& propID) {
    // A prop already there keeps its place and its usageCount, and nothing is saved.
    if (Contains(propID)) {
        return;
    }
    _data.push_back({propID, 0});
    SaveNow();
}

void PropBackpackSaveData::RemoveProp(const std::string& propID) {
    auto found =
        std::find_if(_data.begin(), _data.end(), [&](const PropBackpackVO& vo) { return vo.propID == propID; });
    if (found != _data.end()) {
        _data.erase(found);
        SaveNow();
    }
}

void PropBackpackSaveData::UseProp(const std::string& propID) {
    if (PropBackpackVO* entry = Get(propID)) {
        ++entry->usageCount;
        SaveNow();
    }
}

void PropBackpackSaveData::OnLoadAfterHandle(const std::string& slotName) {
    SubSaveData::OnLoadAfterHandle(slotName);
    auto store = Owner();
    // With no store, or a text that gives no list, the backpack becomes empty, so entries from the
    // data held before never carry over.
    _data = FromJson<std::vector<PropBackpackVO>>(store ? store->GetString(Key, "") : "")
                .value_or(std::vector<PropBackpackVO>{});
}

void PropBackpackSaveData::OnSaveBeforeHandle(const std::string& slotName) {
    SubSaveData::OnSaveBeforeHandle(slotName);
    if (auto store = Owner()) {
        store->SetString(Key, ToJson(_data));
    }
}

void PropBackpackSaveData::OnDataDeletedHandle() {
    SubSaveData::OnDataDeletedHandle();
    _data.clear();
}

} // namespace Quarrow
