#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace OrlimGame {

/// Raised when a text is not JSON, or does not fit the type it is read into; the fault was logged before.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one door to JSON text, for the save files, the save records and the configuration rows. The text it writes
/// is the save files' format: one line without spaces, members in their described order, enumerations as numbers,
/// floats in their shortest form with ".0" when whole, and every character but quotes, backslashes and control
/// characters as itself. Reading matches members by name, then without regard to case, skips members the type
/// lacks and leaves its missing members as the type's constructor made them.
namespace JsonUtil {

std::string ToJson(const Engine::Node& tree);
template <typename T>
    requires(!std::derived_from<T, Engine::Object> && !std::same_as<T, Engine::Node>)
std::string ToJson(const T& value) {
    return ToJson(Engine::Codec<T>::Write(value));
}
/// An instance of a described class or record, by its description.
std::string ToJson(const Engine::TypeInfo& type, const void* owner);

/// The untyped tree of the text: maps, lists and scalars that remember whether they were texts, whole numbers,
/// numbers with a fraction or booleans; a null node for the text null.
Engine::Node FromJson(std::string_view text);
/// The tree of a text from outside, such as a server's reply, or nothing when it is not JSON: nothing is logged, and
/// `fault` says what is wrong without quoting the text. A blank text gives a null tree.
std::optional<Engine::Node> TryFromJson(std::string_view text, std::string& fault);
/// A new value read from the text, or nothing for the text null. Numbers read into texts as their decimal text.
template <typename T>
std::optional<T> FromJson(std::string_view text);
/// A new object of a described class read from the text, or nothing for the text null. A class that can't be made
/// from its description is logged and gives nothing.
std::shared_ptr<Engine::Object> FromJson(std::string_view text, const Engine::TypeInfo& type);

namespace Detail {
/// Runs `read` with a context that logs the first fault and raises it as a JsonError.
void ReadTree(const std::function<void(Engine::ReadContext&)>& read);
} // namespace Detail

template <typename T>
std::optional<T> FromJson(std::string_view text) {
    Engine::Node tree = FromJson(text);
    if (tree.IsNull()) {
        return std::nullopt;
    }
    T value{};
    Detail::ReadTree([&](Engine::ReadContext& context) { Engine::Codec<T>::Read(tree, value, context); });
    return value;
}

} // namespace JsonUtil
} // namespace OrlimGame
