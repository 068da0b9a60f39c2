#pragma once

#include "framework/interaction/attributes/InspectorAttributeKinds.h"

#include <functional>
#include <string>
#include <typeindex>

namespace OrlimGame {

// The interaction layer's inspector markers that hold data only. The editing tools read them from a field's
// description; nothing in the running game does.

/// Runs a member of the field's owner, named by `Action` or given as `SetAction`, when the field's value changes.
struct OrlimOnValueChangedAttribute : Engine::FieldAttribute {
    bool InvokeOnUndoRedo = true;
    std::string Action;
    bool IncludeChildren = false;
    bool InvokeOnInitialize = false;
    std::function<void()> SetAction;

    explicit OrlimOnValueChangedAttribute(std::string action, bool includeChildren = false)
        : Action(std::move(action)), IncludeChildren(includeChildren) {}
    explicit OrlimOnValueChangedAttribute(std::function<void()> action, bool includeChildren = false)
        : IncludeChildren(includeChildren), SetAction(std::move(action)) {}

    [[deprecated("use Action")]] const std::string& MethodName() const { return Action; }
    [[deprecated("use Action")]] void SetMethodName(std::string value) { Action = std::move(value); }
};

/// A field labelled with a given text.
struct LabelTextPropertyNameAttribute : LabelTextAttribute {
    explicit LabelTextPropertyNameAttribute(std::string text, bool nicifyText = false)
        : LabelTextAttribute(std::move(text), nicifyText) {}
};

/// Links an id field to its configuration table, by the table's type or by the member that names it.
struct OpenVOConfig : Engine::FieldAttribute {
    std::type_index cfgType = typeid(void);
    std::string configProperty;

    explicit OpenVOConfig(std::type_index configType) : cfgType(configType) {}
    explicit OpenVOConfig(std::string configProperty) : configProperty(std::move(configProperty)) {}
};

/// Runs the member named `MethodName` when an entry of the list field changes.
struct OnListValueChangedAttribute : Engine::FieldAttribute {
    std::string MethodName;
    bool IncludeChildren = false;

    explicit OnListValueChangedAttribute(std::string methodName, bool includeChildren = false)
        : MethodName(std::move(methodName)), IncludeChildren(includeChildren) {}
};

/// A text field chosen from a skeleton's animation names.
struct SkeletonNameAttribute : SkeletonPartAttribute {
    using SkeletonPartAttribute::SkeletonPartAttribute;
};

/// A text field chosen from a skeleton's bone names.
struct SkeletonBoneNameAttribute : SkeletonPartAttribute {
    using SkeletonPartAttribute::SkeletonPartAttribute;
};

/// A text field chosen from a skeleton's skin names; `defaultAsEmptyString` stores the default skin as "".
struct SkeletonSkinNameAttribute : SkeletonPartAttribute {
    bool defaultAsEmptyString;

    SkeletonSkinNameAttribute(std::string dataField, std::string startsWith, bool includeNone, bool fallbackToTextField,
                              bool defaultAsEmptyString)
        : SkeletonPartAttribute(std::move(dataField), std::move(startsWith), includeNone, fallbackToTextField),
          defaultAsEmptyString(defaultAsEmptyString) {}
};

} // namespace OrlimGame
