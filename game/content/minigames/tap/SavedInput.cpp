/*
 * Converts panel states to JSON arrays and back. Read yields the elements, from which a caller
 * takes values one by one with IntAt, BoolAt or ListAt, and the Write overloads produce arrays of
 * the same shape. Position is the only link between an element and its piece.
 */
#include "game/content/minigames/tap/SavedInput.h"

#include "engine/core/Codec.h"
#include "engine/core/Log.h"
#include "framework/core/tools/JsonUtil.h"

namespace Quarrow {
namespace {

// The Bool hint matters as much as the text, since BoolAt turns away elements without it.
Engine::Node BoolList(const std::vector<bool>& values) {
    auto list = Engine::Node::List();
    for (bool value : values) {
        list.Add(Engine::Node::Text(value ? "true" : "false", Engine::Node::Hint::Bool));
    }
    return list;
}

} // namespace

std::vector<Engine::Node> SavedInput::Read(const std::string& text, const std::string& saveKey) {
    if (text.empty()) {
        return {};
    }
    std::string fault;
    auto tree = OrlimGame::JsonUtil::TryFromJson(text, fault);
    // Text that parses but holds something else, such as an object, is treated like text that does
    // not parse.
    if (!tree || !tree->IsList()) {
        Engine::Log::Warning("the saved input under {} is no list, so every piece starts afresh{}{}", saveKey,
                             fault.empty() ? "" : ": ", fault);
        return {};
    }
    return tree->Items();
}

std::optional<int> SavedInput::IntAt(const std::vector<Engine::Node>& items, size_t index, int min, int max) {
    if (index >= items.size() || !items[index].IsScalar() || items[index].GetHint() == Engine::Node::Hint::Bool) {
        return std::nullopt;
    }
    // Parsed wide and checked against the range before the cast, so that 3000000000 is refused
    // instead of wrapping into a valid int. With a range of 1 to 8, 8 passes and 9 gives nothing.
    long long value = 0;
    if (!Engine::Detail::ParseInteger(items[index].Scalar(), value) || value < min || value > max) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<bool> SavedInput::BoolAt(const std::vector<Engine::Node>& items, size_t index) {
    // An element without the Bool hint gives nothing, even if its text reads "true".
    if (index >= items.size() || !items[index].IsScalar() || items[index].GetHint() != Engine::Node::Hint::Bool) {
        return std::nullopt;
    }
    return items[index].Scalar() == "true";
}

std::vector<Engine::Node> SavedInput::ListAt(const std::vector<Engine::Node>& items, size_t index) {
    if (index >= items.size() || !items[index].IsList()) {
        return {};
    }
    return items[index].Items();
}

std::string SavedInput::Write(const std::vector<int>& values) {
    auto list = Engine::Node::List();
    for (int value : values) {
        list.Add(Engine::Node::Text(std::to_string(value), Engine::Node::Hint::Number));
    }
    return OrlimGame::JsonUtil::ToJson(list);
}

std::string SavedInput::Write(const std::vector<bool>& values) {
    return OrlimGame::JsonUtil::ToJson(BoolList(values));
}

std::string SavedInput::Write(const std::vector<std::vector<bool>>& values) {
    auto list = Engine::Node::List();
    for (const auto& inner : values) {
        // An empty inner list is still added, so that the lists after it keep their index.
        list.Add(BoolList(inner));
    }
    return OrlimGame::JsonUtil::ToJson(list);
}

} // namespace Quarrow
