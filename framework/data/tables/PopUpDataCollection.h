#pragma once

#include <string>

namespace OrlimGame {

/// One choice of an inspector list: the value stored and the label shown.
struct PopUpDataCollection {
    std::string stringValue;
    std::string guiLabel;

    bool operator==(const PopUpDataCollection&) const = default;
};

} // namespace OrlimGame

namespace OrlimGame {

/// One entry of an inspector's drop-down: the label shown and the value stored.
struct DropdownItem {
    std::string label;
    std::string value;

    bool operator==(const DropdownItem&) const = default;
};

} // namespace OrlimGame
