/*
 * Turns a table's editor items into choice lists, reading the items as they stand, so a CSVConfig
 * table must have run InitEditorItems first or no records are listed.
 */
#include "framework/data/tables/ConfigEditorItem.h"
#include "framework/data/tables/ConfigUtil.h"

#include <fmt/core.h>

namespace OrlimGame::ConfigUtil {

namespace Detail {
// The number 3 with the name "Boss" gives "3(Boss)".
std::string NumberAndName(long long number, std::string_view name) {
    return fmt::format("{}({})", number, name);
}
} // namespace Detail

std::vector<DropdownItem> GetConfigDropdownItems(IConfig& config) {
    // The first choice has an empty id, so a field can be set to no record.
    std::vector<DropdownItem> items{{"None", ""}};
    for (const auto& item : config.EditorItems()) {
        items.push_back({item->displayName, item->GetIdValue(config)});
    }
    return items;
}

std::vector<PopUpDataCollection> GetConfigDropdownList(IConfig& config) {
    std::vector<PopUpDataCollection> list;
    for (const auto& item : config.EditorItems()) {
        list.push_back({item->GetIdValue(config), item->displayName});
    }
    return list;
}

std::vector<DropdownItem> LevelDropDownItems() {
    return {{"", ""}};
}

} // namespace OrlimGame::ConfigUtil
