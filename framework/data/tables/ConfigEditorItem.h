#pragma once

#include "framework/data/tables/IConfig.h"
#include "framework/data/tables/ObjectEditorItem.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace OrlimGame {

enum class ConfigEditorItemState { None = 0, Modified = 1, Deleted = 2, Added = 3 };

/// One record of a table as the table editor lists it: its label, its place in the editor's tree and its state of
/// change.
class ConfigEditorItem : public ObjectEditorItem {
public:
    std::string displayName;
    /// The table the item belongs to; empty for the items that only list a table's records.
    std::weak_ptr<IConfig> CsvConfig;
    std::string treePath;
    bool isValueChanged = false;
    std::function<void(ConfigEditorItem&)> OnValueChangedAction;

    /// The table's file; without a table, logged and nothing.
    std::optional<std::string> FileName() const;
    /// The file name without "Config/".
    std::optional<std::string> ConfigName() const;
    std::optional<std::string> IdName() const;
    /// The text of the record's field named after the table's id column; "" and logged when there is none.
    std::string GetIdValue(IConfig& config) const;
    std::string IdValue() const;
    /// The file name without "Config", a "/", and the display name without its tags.
    std::string GetTreePath() const;

    void InsertUnder(const std::shared_ptr<ConfigEditorItem>& item) { _underByItem = item; }
    void CleanInsertUnder() { _underByItem.reset(); }
    std::shared_ptr<ConfigEditorItem> GetInsertUnderItem() const { return _underByItem.lock(); }

    ConfigEditorItemState ModifyState() const { return _modifyState; }
    /// A new state clears the change flag.
    void SetModifyState(ConfigEditorItemState state);

    void OnValueChanged() override;
    /// Whether a value changed since the last check; clears the flag.
    bool EndChangeCheck();
    bool IsValueChanged() const { return isValueChanged; }

    /// The record as a row; an empty row without a table.
    CSV::Row GetTableData() const;
    /// A copy made by the table with its tree path set; null without a table.
    std::shared_ptr<ConfigEditorItem> Clone() const;

private:
    ConfigEditorItemState _modifyState = ConfigEditorItemState::None;
    // Weak, so that two items placed under each other keep nothing alive.
    std::weak_ptr<ConfigEditorItem> _underByItem;
};

} // namespace OrlimGame
