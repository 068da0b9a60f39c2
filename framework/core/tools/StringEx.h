#pragma once

#include "engine/core/Codec.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

/// Text functions: parsing, cutting at markers and paths. Texts are UTF-8 and counted in characters.
namespace OrlimGame::StringEx {

/// Surrounding white space and a sign allowed; anything else raises std::invalid_argument, and a number beyond int
/// std::out_of_range.
int ToInt(std::string_view text);
float ToFloat(std::string_view text);
/// The first `length` characters.
std::string SubstringByLength(std::string_view text, int length);
/// The first entry that the text contains, or "".
std::string ContainsString(std::string_view text, std::span<const std::string> texts);
/// The first character that the text contains, as a text of its own, or "".
std::string ContainsString(std::string_view text, std::span<const char32_t> characters);
/// True when `data` stands at the first place of its first character; false for empty data.
bool ContainsStringLength(std::string_view text, std::string_view data);
/// Cut before the last occurrence of the character.
std::string GetRemoveLastIndexOf(std::string_view text, char32_t character);
/// What follows the first occurrence of the marker; the text itself when there is none.
std::string GetRemoveLastPreIndexOf(std::string_view text, std::string_view marker);
/// What follows the last occurrence of the marker; the text itself when there is none.
std::string GetRemoveLastPreLastIndexOf(std::string_view text, std::string_view marker);
/// After the last "/"; the whole path when it has none.
std::string GetFileName(std::string_view path);
/// The path without its last separator ("/" or "\") and what follows; the path itself when it has none.
std::string GetFileLastPath(std::string_view path);

/// The member whose number the text is.
template <typename T>
    requires std::is_enum_v<T>
T GetIntEnum(std::string_view text) {
    return static_cast<T>(ToInt(text));
}

/// The member of that exact name; an unknown name raises std::invalid_argument.
template <typename T>
    requires Engine::NamedEnum<T>
T GetStringEnum(std::string_view text) {
    T value{};
    if (!Engine::EnumFromName(text, value)) {
        throw std::invalid_argument("\"" + std::string(text) + "\" names no member of the enumeration");
    }
    return value;
}

} // namespace OrlimGame::StringEx
