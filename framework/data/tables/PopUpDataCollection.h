#pragma once

#include <string>

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace OrlimGame {

/// One choice of an inspector list: the value the field stores and the label shown for it. A member named by a
/// `PopupStringAttribute` may give a list of these.
struct PopUpDataCollection {
    std::string stringValue;
    std::string guiLabel;

    bool operator==(const PopUpDataCollection&) const = default;

    static void Describe(Engine::TypeBuilder<PopUpDataCollection>& type);
};

/// One entry of an inspector's drop-down: the label shown and the value stored.
struct DropdownItem {
    std::string label;
    std::string value;

    bool operator==(const DropdownItem&) const = default;
};

} // namespace OrlimGame
