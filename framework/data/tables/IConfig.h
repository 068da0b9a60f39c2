#pragma once

#include "framework/data/tables/CSV.h"
#include "framework/data/tables/ObjectEditorItem.h"

#include <memory>
#include <string>
#include <vector>

namespace OrlimGame {

class ConfigEditorItem;

/// What the table editor asks of every configuration table, whatever its record type.
class IConfig : public std::enable_shared_from_this<IConfig> {
public:
    virtual ~IConfig() = default;
    virtual std::vector<RecordHandle> ConfigItems() = 0;
    virtual const std::string& FileName() const = 0;
    /// The first column name; "" for a table without a header.
    virtual std::string IdName() = 0;
    virtual std::vector<std::shared_ptr<ConfigEditorItem>>& EditorItems() = 0;
    /// The record as one row of cell texts by column name.
    virtual CSV::Row GetTableData(const RecordHandle& vo) = 0;
    virtual std::shared_ptr<ConfigEditorItem> Clone(const ConfigEditorItem& item) = 0;
    virtual std::shared_ptr<ConfigEditorItem> Create() = 0;
    virtual void InitEditorItems() = 0;
};

} // namespace OrlimGame
