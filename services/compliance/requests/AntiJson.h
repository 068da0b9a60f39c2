#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Node.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace OrlimGame::AntiAddiction::AntiJson {

/// One line, members in their declared order.
std::string ToJson(const Engine::Node& tree);
template <typename T>
std::string ToJson(const T& record) {
    return ToJson(Engine::Codec<T>::Write(record));
}

namespace Detail {
/// The tree of a text from outside, or nothing with the reason, which never quotes the text.
std::optional<Engine::Node> Parse(std::string_view text, std::string& reason);
/// Reads a tree into a record; false with the reason when a member has the wrong kind.
bool Read(const std::function<void(Engine::ReadContext&)>& read, std::string& reason);
} // namespace Detail

/// A T read from a server's text, or nothing with the reason: for a text that is not JSON, holds no object, or
/// whose members are of the wrong kind. Members the record lacks are skipped; those the text lacks keep their
/// defaults.
template <typename T>
std::optional<T> FromJson(std::string_view text, std::string& reason) {
    std::optional<Engine::Node> tree = Detail::Parse(text, reason);
    if (!tree) {
        return std::nullopt;
    }
    if (!tree->IsMap()) {
        reason = "the text holds no record";
        return std::nullopt;
    }
    T value{};
    if (!Detail::Read([&](Engine::ReadContext& context) { Engine::Codec<T>::Read(*tree, value, context); }, reason)) {
        return std::nullopt;
    }
    return value;
}

} // namespace OrlimGame::AntiAddiction::AntiJson
