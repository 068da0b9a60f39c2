#pragma once

#include "engine/core/Codec.h"
#include "engine/core/JsonText.h"
#include "engine/core/Node.h"

#include <optional>
#include <string>
#include <string_view>

/// The compliance module's JSON: the engine's, since the module may use nothing of the framework.
namespace OrlimGame::AntiAddiction::AntiJson {

/// One line, members in their declared order.
inline std::string ToJson(const Engine::Node& tree) {
    return Engine::JsonText::Write(tree);
}
template <typename T>
std::string ToJson(const T& record) {
    return ToJson(Engine::Codec<T>::Write(record));
}

/// A T read from a server's text, or nothing with the reason, which never quotes the text: for a text that is not
/// JSON, holds no object, or whose members are of the wrong kind. Members the record lacks are skipped; those the
/// text lacks keep their defaults.
template <typename T>
std::optional<T> FromJson(std::string_view text, std::string& reason) {
    return Engine::JsonText::ReadRecord<T>(text, reason);
}

} // namespace OrlimGame::AntiAddiction::AntiJson
