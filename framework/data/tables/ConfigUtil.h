#pragma once

#include "engine/core/Codec.h"
#include "framework/data/tables/PopUpDataCollection.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OrlimGame {
class IConfig;
}

/// The small language of a table's cells: lists of records split by ";", records of values split by "#" (or "$"),
/// top-level brace groups and the quoted run kept whole while splitting. Numbers that are not numbers read as 0.
namespace OrlimGame::ConfigUtil {

/// How a record's text is cut into values: by "#" (protected), by "$" (plain), or not at all.
enum class ParserType { normal = 0, subValue = 1, normalSub = 2 };

enum class SplitOptions { None, RemoveEmptyEntries };

/// Cuts at every separator outside the top-level brace groups and the quoted run (from the first double quote to
/// the last on its line), which come back whole with their braces and quotes. An empty text gives no parts.
std::vector<std::string> SplitEx(std::string_view text, char separator, SplitOptions options);

/// The values of a record of that kind; nothing for `normalSub`.
std::optional<std::vector<std::string>> ParserValueList(std::string_view text, ParserType parserType);
/// Split by "#", empty values kept; an empty text has no values.
std::vector<std::string> ParserValueList(std::string_view text);
std::vector<std::string> ParserValueListV2(std::string_view text);
/// A plain split by "$", empty values kept, so an empty text is one empty value.
std::vector<std::string> ParserSubValueList(std::string_view text);
/// The records of a list: split by ";", empty ones dropped.
std::vector<std::string> Parser2Array(std::string_view text);
std::vector<std::string> Parser2ArrayV2(std::string_view text);
std::vector<std::string> Parser2List(std::string_view text);
std::vector<int> Parser2IntList(std::string_view text);
/// x#y or x#y#z; the zero point for fewer than two values.
glm::vec3 Parser2Vector3(std::string_view text);
int ToInt(std::string_view text);
float ToFloat(std::string_view text);
/// False for "", "0" and "false" in any letter case; true for every other text.
bool ToBool(std::string_view text);

std::string Array2Text(const std::vector<std::string>& values);
/// The values joined by "#", each one that ";" would cut wrapped in braces. The nesting flag changes nothing.
std::string ValueListToText(const std::vector<std::string>& values, bool nesting);
std::string SubValueListToText(const std::vector<std::string>& values);
/// Nothing for `normalSub`, which has no values.
std::optional<std::string> ValueListToText(const std::vector<std::string>& values, ParserType parserType, bool nesting);

/// Drop-down entries for the inspector. The first "None" entry stands for the empty value.
std::vector<DropdownItem> GetConfigDropdownItems(IConfig& config);
std::vector<PopUpDataCollection> GetConfigDropdownList(IConfig& config);
std::vector<DropdownItem> LevelDropDownItems();

template <typename E>
    requires Engine::NamedEnum<E>
std::vector<DropdownItem> GetStringEnumDropdownItems() {
    std::vector<DropdownItem> items{{"None", ""}};
    for (const auto& [name, member] : DescribeEnum(E{})) {
        items.push_back({name, name});
    }
    return items;
}

template <typename E>
    requires Engine::NamedEnum<E>
std::vector<PopUpDataCollection> GetStringEnumDropdownList() {
    std::vector<PopUpDataCollection> list;
    for (const auto& [name, member] : DescribeEnum(E{})) {
        list.push_back({name, name});
    }
    return list;
}

namespace Detail {
std::string NumberAndName(long long number, std::string_view name);
}

template <typename E>
    requires Engine::NamedEnum<E>
std::vector<DropdownItem> GetIntEnumDropdownItems() {
    std::vector<DropdownItem> items{{"None", ""}};
    for (const auto& [name, member] : DescribeEnum(E{})) {
        auto number = static_cast<long long>(member);
        items.push_back({Detail::NumberAndName(number, name), std::to_string(number)});
    }
    return items;
}

template <typename E>
    requires Engine::NamedEnum<E>
std::vector<PopUpDataCollection> GetIntEnumDropdownList() {
    std::vector<PopUpDataCollection> list;
    for (const auto& [name, member] : DescribeEnum(E{})) {
        auto number = static_cast<long long>(member);
        list.push_back({std::to_string(number), Detail::NumberAndName(number, name)});
    }
    return list;
}

} // namespace OrlimGame::ConfigUtil
