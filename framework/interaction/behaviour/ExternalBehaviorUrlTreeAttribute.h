#pragma once

#include "framework/core/editor/InspectorAttributes.h"

#include <string>
#include <vector>

namespace OrlimGame {

/// Marks a text field as the resource path of a tree asset, for the inspector's drop-down of trees.
struct ExternalBehaviorUrlTreeAttribute : Engine::FieldAttribute {
    /// Empty: the editing tools fill it.
    std::vector<PopUpDataCollection> OverrideSetValueDropdown() const { return {}; }
    /// An asset path as the url RunExternalBehavior takes: without the trees' folder and the ".asset" ending.
    static std::string AssetsPathToResPath(std::string assetPath);
};

} // namespace OrlimGame
