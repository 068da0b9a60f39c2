#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Node.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// JSON text to and from the untyped tree, the one place that wraps the JSON library: for the save files, the
/// settings and the servers' replies of every layer.
namespace Engine::JsonText {

/// One line without spaces, members in their order, numbers as they were written (floats in their shortest form),
/// NaN and the infinities as texts, and every character but quotes, backslashes and control characters as itself;
/// a byte that is not UTF-8 becomes the replacement character.
std::string Write(const Node& tree);
/// The tree of a text, keeping whether each scalar was a text, a whole number, a number with a fraction or a boolean;
/// a blank text gives a null tree. Nothing when it is not JSON or nests deeper than 256 levels: `fault` then says why
/// without quoting the text, which may be anybody's, and `detail`, when given, gets the reader's own message, which
/// may quote it.
std::optional<Node> Read(std::string_view text, std::string& fault, std::string* detail = nullptr);
/// Runs `read` with a context that keeps the first fault, with the members that led to it, and skips members the
/// record lacks. False, with the fault, when a member was of the wrong kind.
bool ReadValue(const std::function<void(ReadContext&)>& read, std::string& fault);

/// A T read from a text from outside, or nothing with the reason: for a text that is not JSON, holds no object, or
/// whose members are of the wrong kind. Members the text lacks keep their defaults.
template <typename T>
std::optional<T> ReadRecord(std::string_view text, std::string& reason) {
    std::optional<Node> tree = Read(text, reason);
    if (!tree) {
        return std::nullopt;
    }
    if (!tree->IsMap()) {
        reason = "the text holds no record";
        return std::nullopt;
    }
    T value{};
    if (!ReadValue([&](ReadContext& context) { Codec<T>::Read(*tree, value, context); }, reason)) {
        return std::nullopt;
    }
    return value;
}

} // namespace Engine::JsonText
