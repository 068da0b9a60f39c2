#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Quarrow {

/// The chapters, whose member names are their keys and the names of their save slots.
enum class CardDataId : int {
    amberveil = 1,
    brightcrag = 2,
    dawnmere = 3,
    cindermoor = 4,
};

constexpr auto DescribeEnum(CardDataId) {
    using E = CardDataId;
    return std::array{std::pair{"amberveil", E::amberveil}, std::pair{"brightcrag", E::brightcrag},
                      std::pair{"dawnmere", E::dawnmere}, std::pair{"cindermoor", E::cindermoor}};
}

/// The chapter of a key; nothing for a text that is no chapter's key.
constexpr std::optional<CardDataId> ParseCardDataId(std::string_view key) {
    for (const auto& [name, value] : DescribeEnum(CardDataId{})) {
        if (name == key) {
            return value;
        }
    }
    return std::nullopt;
}

constexpr std::string_view CardDataIdName(CardDataId id) {
    for (const auto& [name, value] : DescribeEnum(CardDataId{})) {
        if (value == id) {
            return name;
        }
    }
    return {};
}

} // namespace Quarrow
