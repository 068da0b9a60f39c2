#pragma once

#include "engine/core/Log.h"
#include "framework/core/tools/OrderedDictionary.h"
#include "framework/data/tables/CSVLine.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace OrlimGame {

/// The records of one table by id, in the order they were added.
template <typename VO>
class CSVData {
public:
    /// Reads the row the line points at; sets the id through `key`, and an empty id drops the record.
    using DecodeDataHandle = std::function<VO(CSVLine& data, std::string& key)>;

    /// Replaces the records with those decoded from the table's rows. The first row of an id wins; a row whose
    /// decoder raises (a bad enumeration cell) is logged and skipped, and the rest still load.
    void InitCSV(const CSV& csv, const DecodeDataHandle& decodeHandle) {
        Clear();
        // One line viewed row by row; each decoding has its own, so two tables of one record type never share it.
        CSVLine tempLine;
        for (int i = 0; i < csv.Count(); ++i) {
            const CSV::RowRef& row = csv.GetDataByLine(i);
            tempLine.SetData(row);
            std::string key;
            try {
                VO record = decodeHandle(tempLine, key);
                if (key.empty()) {
                    continue;
                }
                if (itemList.contains(key)) {
                    Engine::Log::Error("{}文件键值重复:{}", csv.AssetName(), key);
                    continue;
                }
                itemList.try_emplace(key, std::move(record));
            } catch (const std::exception& error) {
                Engine::Log::Error("{}文件数据错误，已跳过{}行:{}", csv.AssetName(),
                                   row->empty() ? std::string() : row->begin()->second, error.what());
            }
        }
    }

    bool HasData(std::string_view id) const { return !id.empty() && itemList.contains(std::string(id)); }
    /// The record of that id, or null.
    const VO* GetDataBy(std::string_view id) const {
        auto found = itemList.find(std::string(id));
        return found == itemList.end() ? nullptr : &found->second;
    }
    const VO* GetDataByIntId(int id) const { return GetDataBy(std::to_string(id)); }
    const OrderedDictionary<std::string, VO>& ItemList() const { return itemList; }
    void Clear() { itemList.clear(); }

private:
    OrderedDictionary<std::string, VO> itemList;
};

} // namespace OrlimGame
