#pragma once

#include "framework/interaction/attributes/OrlimValueDropdownAttribute.h"

#include <string>

namespace OrlimGame {

/// Marks a text field as the resource path of a tree asset, for the inspector's drop-down of trees.
struct ExternalBehaviorUrlTreeAttribute : OrlimValueDropdownAttribute {
    /// Empty: the editing tools fill it.
    Items OverrideSetValueDropdown() const override { return {}; }
    /// An asset path as the url RunExternalBehavior takes: without the trees' folder and the ".asset" ending.
    static std::string AssetsPathToResPath(std::string assetPath);
};

} // namespace OrlimGame
