#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "framework/core/tools/JsonUtil.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

/// Looking up described types and copying through them. "Every type" means every type registered with the running
/// application's type registry, in registration order.
namespace OrlimGame::GameUtils::TypeTool {

using TypePointer = std::shared_ptr<const Engine::TypeInfo>;

/// The registered type of that name; nothing when none has it or no application runs.
TypePointer GetType(std::string_view typeName);
/// The registered type of T, or nothing.
TypePointer FindType(std::type_index type);

/// A deep copy: the object written as JSON and read back as `type`, given as a T; nothing when the copy is no T.
template <typename T>
std::shared_ptr<T> Copy(Engine::Object& object, const Engine::TypeInfo& type) {
    const std::string text = JsonUtil::ToJson(type, type.Adjust(object));
    return std::dynamic_pointer_cast<T>(JsonUtil::FromJson(text, type));
}

/// Every value of the enumeration, in the order of their numbers (a number named twice is listed twice).
template <typename T>
    requires Engine::NamedEnum<T>
std::vector<T> GetAllEnum() {
    std::vector<T> values;
    for (const auto& [name, value] : DescribeEnum(T{})) {
        values.push_back(value);
    }
    std::sort(values.begin(), values.end(), [](T a, T b) {
        using Number = std::underlying_type_t<T>;
        return static_cast<Number>(a) < static_cast<Number>(b);
    });
    return values;
}

/// Every registered type that derives from T, T itself left out.
std::vector<TypePointer> GetSubTypes(std::type_index type);
template <typename T>
std::vector<TypePointer> GetSubTypes() {
    return GetSubTypes(std::type_index(typeid(T)));
}

} // namespace OrlimGame::GameUtils::TypeTool

/// Reading and writing a described field by name, whatever its access.
namespace OrlimGame::GameUtils::TypeTool::TypeEx {

/// The field's value as data; nothing when the type has no such field.
std::optional<Engine::Node> GetFieldValue(const Engine::TypeInfo& type, Engine::Object& target, std::string_view field);
/// Writes the value into the field; false when the type has no such field or the value does not fit it (logged).
bool SetFieldValue(const Engine::TypeInfo& type, Engine::Object& target, std::string_view field,
                   const Engine::Node& value);

} // namespace OrlimGame::GameUtils::TypeTool::TypeEx
