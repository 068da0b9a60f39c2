#pragma once

#include "framework/core/tools/OrderedDictionary.h"
#include "framework/data/save/SubSaveData.h"

#include <string>

namespace Quarrow {

/// A save record that keeps one map as a JSON object under one key of its store, in the order its entries came:
/// read back after every load (a missing or unreadable text gives an empty map), written before every save,
/// emptied when the store's data are deleted.
template <typename T, typename V>
class MapSaveData : public OrlimGame::SubSaveData<T> {
public:
    using Map = OrlimGame::OrderedDictionary<std::string, V>;

    const Map& Data() const { return _data; }

protected:
    explicit MapSaveData(const char* key) : key(key) {}

    void OnLoadAfterHandle(const std::string& slotName) override {
        OrlimGame::SubSaveData<T>::OnLoadAfterHandle(slotName);
        auto store = this->Owner();
        _data = this->template FromJson<Map>(store ? store->GetString(key, "") : "").value_or(Map{});
    }
    void OnSaveBeforeHandle(const std::string& slotName) override {
        OrlimGame::SubSaveData<T>::OnSaveBeforeHandle(slotName);
        if (auto store = this->Owner()) {
            store->SetString(key, this->ToJson(_data));
        }
    }
    void OnDataDeletedHandle() override {
        OrlimGame::SubSaveData<T>::OnDataDeletedHandle();
        _data.clear();
    }

    Map _data;

private:
    const char* key;
};

} // namespace Quarrow
