#pragma once

#include "engine/core/Type.h"

#include <string>

namespace OrlimGame {

// The general kinds of inspector markers that the interaction layer's own markers build on. Like every field
// attribute they only hold what an editing tool needs; the tools decide how to show them.

/// A field chosen from a drop-down whose values the member named `memberName` of the field's owner supplies.
struct ValueDropdownAttribute : Engine::FieldAttribute {
    std::string memberName;

    explicit ValueDropdownAttribute(std::string memberName) : memberName(std::move(memberName)) {}
};

/// A field shown under another label; `nicifyText` asks for the label to be spelt out as words.
struct LabelTextAttribute : Engine::FieldAttribute {
    std::string text;
    bool nicifyText = false;

    explicit LabelTextAttribute(std::string text, bool nicifyText = false)
        : text(std::move(text)), nicifyText(nicifyText) {}
};

/// A text field chosen from the names of a skeleton's parts. `dataField` names the member that holds the skeleton;
/// only names beginning with `startsWith` are offered, an empty choice too under `includeNone`, and a plain text
/// field stands in when no skeleton is found and `fallbackToTextField` is set.
struct SkeletonPartAttribute : Engine::FieldAttribute {
    std::string dataField;
    std::string startsWith;
    bool includeNone;
    bool fallbackToTextField;

    SkeletonPartAttribute(std::string dataField, std::string startsWith, bool includeNone, bool fallbackToTextField)
        : dataField(std::move(dataField)),
          startsWith(std::move(startsWith)),
          includeNone(includeNone),
          fallbackToTextField(fallbackToTextField) {}
};

} // namespace OrlimGame
