#pragma once

#include "engine/core/Type.h"
#include "framework/data/tables/PopUpDataCollection.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace OrlimGame {

// Markers put on described fields (`.Field(...).Attribute(ReadOnlyAttribute{})`) for the tools that edit them:
// each holds what an editing tool needs to offer a list of choices, or to show the field read-only. The program
// itself only carries them.

/// A text field chosen from the ids a configuration table lists in its member `dataField`.
struct ConfigAttribute : Engine::FieldAttribute {
    std::type_index classType;
    std::string dataField;

    ConfigAttribute(std::type_index classType, std::string dataField)
        : classType(classType), dataField(std::move(dataField)) {}
};

/// A text field chosen from the member names of an enumeration: an empty choice too when `includeEmpty` is set,
/// and never one of the excluded names.
struct EnumStringAttribute : Engine::FieldAttribute {
    std::type_index enumType;
    bool includeEmpty;
    /// Made only when some name is excluded.
    std::optional<std::vector<std::string>> excludeList;

    EnumStringAttribute(std::type_index enumType, bool includeEmpty, std::initializer_list<std::string> excludes = {})
        : enumType(enumType), includeEmpty(includeEmpty) {
        if (excludes.size() > 0) {
            excludeList.emplace(excludes);
        }
    }
    bool IsExclude(const std::string& value) const;
};

/// A text field chosen from the file paths under a folder, its sub-folders too when `recursive` is set, and only
/// those ending in one of the extensions when any are given.
struct FileSelectionAttribute : Engine::FieldAttribute {
    std::string folderPath;
    bool recursive;
    std::vector<std::string> filterExtension;

    FileSelectionAttribute(std::string folder, bool recursive, std::initializer_list<std::string> extensions = {})
        : folderPath(std::move(folder)), recursive(recursive), filterExtension(extensions) {}
};

/// A text field chosen from fixed texts, or from those given by the member named `dataField` of the object that
/// holds the field (a list of texts, or of PopUpDataCollection).
struct PopupStringAttribute : Engine::FieldAttribute {
    std::vector<std::string> stringDatas;
    std::string dataField;

    PopupStringAttribute() = default;
    PopupStringAttribute(std::string dataField, std::initializer_list<std::string> data = {})
        : stringDatas(data), dataField(std::move(dataField)) {}
    const std::vector<std::string>& StringDatas() const { return stringDatas; }
};

/// A field shown but not edited.
struct ReadOnlyAttribute : Engine::FieldAttribute {};
/// A text field that holds a scene name.
struct SceneNameAttribute : Engine::FieldAttribute {};
/// A text field that holds a sorting layer name.
struct SortingLayerAttribute : Engine::FieldAttribute {};

} // namespace OrlimGame
