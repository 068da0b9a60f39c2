#pragma once

#include "framework/data/tables/PopUpDataCollection.h"
#include "framework/interaction/attributes/InspectorAttributeKinds.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OrlimGame {

class IConfig;

/// A drop-down of values given by a callback, or by a member of the field's owner when made with its name.
struct OrlimValueDropdownAttribute : ValueDropdownAttribute {
    using Items = std::vector<DropdownItem>;

    /// Gives the drop-down's items; empty when the named member supplies them.
    std::function<Items()> SetValueDropdown;

    /// The items of this marker's own `OverrideSetValueDropdown`; a copy calls the copy's own.
    OrlimValueDropdownAttribute();
    explicit OrlimValueDropdownAttribute(std::string memberName);
    explicit OrlimValueDropdownAttribute(std::function<Items()> setValueDropdown);
    OrlimValueDropdownAttribute(const OrlimValueDropdownAttribute& other);
    OrlimValueDropdownAttribute& operator=(const OrlimValueDropdownAttribute& other);
    ~OrlimValueDropdownAttribute() override = default;

    /// Nothing in the base.
    virtual Items OverrideSetValueDropdown() const { return {}; }

private:
    void BindOwn();
    bool ownSource = false;
};

/// A text field chosen from the ids of a configuration table, each under its display name.
struct OrlimConfigIdAttribute : OrlimValueDropdownAttribute {
    /// The table; null for none.
    virtual std::shared_ptr<IConfig> CsvConfig() const = 0;
    Items OverrideSetValueDropdown() const override;

    /// "None" with the value "", then one item per editor item of the table: its display name, and its record's
    /// field named after the table's id column.
    static Items GetConfigDropdownItems(IConfig* csvConfig);
};

} // namespace OrlimGame
