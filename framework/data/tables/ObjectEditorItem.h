#pragma once

#include "engine/core/Type.h"

#include <memory>
#include <string>

namespace OrlimGame {

/// A record of any described type, as the editing tools hold it: the value and the description of its fields.
struct RecordHandle {
    std::shared_ptr<void> value;
    std::shared_ptr<const Engine::TypeInfo> type;
    /// The C++ type's name, for messages about records whose description has none.
    std::string typeName;

    explicit operator bool() const { return value != nullptr; }
};

/// An object under edit in a tool.
class ObjectEditorItem {
public:
    virtual ~ObjectEditorItem() = default;
    virtual void OnValueChanged() {}

    RecordHandle data;
};

} // namespace OrlimGame
