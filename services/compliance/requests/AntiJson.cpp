/*
 * Turns `Node` trees into JSON text and JSON text into trees, and runs a typed read while noting
 * its faults. For writing, `ToJson` first converts the tree into the library's own value. For
 * reading, `Parse` lets the library drive a `TreeReader`, which assembles the tree event by event.
 * `Read` then hands a `ReplyReadContext` to the caller's function. Both report failure through
 * their result and fill `reason` only then.
 */
#include "services/compliance/requests/AntiJson.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace OrlimGame::AntiAddiction::AntiJson {
namespace {

using Json = nlohmann::ordered_json;
using Engine::Node;

/// Deeper texts are refused: no reply of the service nests this far, and a reply must not exhaust the stack.
constexpr size_t maxDepth = 64;

// The hint decides the JSON type. A number whose text the parser turns down is written as a
// string, so its characters aren't lost.
Json ScalarToJson(const Node& node) {
    const std::string& text = node.Scalar();
    switch (node.GetHint()) {
    case Node::Hint::Text: return text;
    case Node::Hint::Bool: return text == "true";
    case Node::Hint::Number: {
        long long whole = 0;
        if (Engine::Detail::ParseInteger(text, whole)) {
            return whole;
        }
        return text;
    }
    case Node::Hint::Real: {
        double number = 0;
        if (Engine::Detail::ParseDouble(text, number)) {
            return number;
        }
        return text;
    }
    }
    return text;
}

// Calls itself once for each level of nesting. The ordered JSON type keeps members in the order of
// the tree's entries.
Json TreeToJson(const Node& node) {
    switch (node.GetKind()) {
    case Node::Kind::Null: return nullptr;
    case Node::Kind::Scalar: return ScalarToJson(node);
    case Node::Kind::List: {
        Json list = Json::array();
        for (const Node& item : node.Items()) {
            list.push_back(TreeToJson(item));
        }
        return list;
    }
    case Node::Kind::Map: {
        Json map = Json::object();
        for (const auto& [key, value] : node.Entries()) {
            map[key] = TreeToJson(value);
        }
        return map;
    }
    }
    return nullptr;
}

/// Builds the tree while the library reads the text, so that numbers keep the text they were written as.
class TreeReader : public nlohmann::json_sax<Json> {
public:
    // Complete only when the parse has succeeded; after a failure the unfinished containers are
    // still in `open`.
    Node root;
    std::string error;

    bool null() override { return Put(Node()); }
    bool boolean(bool value) override { return Put(Node::Text(value ? "true" : "false", Node::Hint::Bool)); }
    bool number_integer(number_integer_t value) override {
        return Put(Node::Text(std::to_string(value), Node::Hint::Number));
    }
    bool number_unsigned(number_unsigned_t value) override {
        return Put(Node::Text(std::to_string(value), Node::Hint::Number));
    }
    // Keeps the source text rather than the parsed value, so "1.10" stays "1.10". The library also
    // reports integers too large for 64 bits here.
    bool number_float(number_float_t, const string_t& text) override { return Put(Node::Text(text, Node::Hint::Real)); }
    bool string(string_t& value) override { return Put(Node::Text(std::move(value))); }
    bool binary(binary_t&) override { return Fail("the text holds binary data"); }
    bool start_object(std::size_t) override { return Open(Node::Map()); }
    // The name waits on a stack until its value is complete, because nested objects bring names of
    // their own. In {"a":{"b":1}} the 1 takes "b", and the closed inner object then takes "a".
    bool key(string_t& name) override {
        keys.push_back(std::move(name));
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Node::List()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        // The library's own message quotes the text, which may be anybody's.
        return Fail(fmt::format("the text is not JSON (at byte {})", position));
    }

private:
    // Returning false makes the library stop reading, and `Parse` picks up the message.
    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }
    bool Open(Node container) {
        // Tested before the push: 64 containers may be open at once, and the 65th is refused.
        if (open.size() >= maxDepth) {
            return Fail(fmt::format("the text nests deeper than {} levels", maxDepth));
        }
        open.push_back(std::move(container));
        return true;
    }
    bool Close() {
        // The container is moved out before the pop destroys its place. `Put` then sees the parent
        // on top, or an empty stack for the outermost one.
        Node done = std::move(open.back());
        open.pop_back();
        return Put(std::move(done));
    }
    // Each finished value passes through here: it becomes the root when nothing is open, a member
    // of an open map, or an item of an open list.
    bool Put(Node value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().IsMap()) {
            open.back().Set(std::move(keys.back()), std::move(value));
            keys.pop_back();
        } else {
            open.back().Add(std::move(value));
        }
        return true;
    }

    std::vector<Node> open;
    std::vector<std::string> keys;
};

/// Keeps the first fault with the members that led to it; skips members the record does not have.
class ReplyReadContext final : public Engine::ReadContext {
public:
    std::string fault;

    void Error(const Node&, const std::string& message) override {
        // Later faults are still counted, but only the first one sets the text.
        if (errors++ > 0) {
            return;
        }
        std::string path;
        for (const std::string& field : fields) {
            // Joins the open members with dots: a fault in "limit" inside "data" ends in "(at
            // data.limit)".
            path += path.empty() ? field : "." + field;
        }
        fault = path.empty() ? message : fmt::format("{} (at {})", message, path);
    }
    void EnterField(const void*, const std::string& field) override { fields.push_back(field); }
    void LeaveField() override { fields.pop_back(); }
    bool LenientFields() const override { return true; }

private:
    std::vector<std::string> fields;
};

} // namespace

std::string ToJson(const Node& tree) {
    // The `replace` handler writes a replacement character for invalid UTF-8, where the library's
    // default would throw. The -1 keeps the result on one line.
    return TreeToJson(tree).dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace Detail {

std::optional<Node> Parse(std::string_view text, std::string& reason) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        reason = "the text is empty";
        return std::nullopt;
    }
    TreeReader reader;
    // False comes back both for malformed text and when a handler refuses, for example over the
    // depth. Anything but white space after the first value is malformed too.
    if (!Json::sax_parse(text.begin(), text.end(), &reader)) {
        reason = reader.error.empty() ? std::string("the text is not JSON") : reader.error;
        return std::nullopt;
    }
    return std::move(reader.root);
}

// The function passed in must report its faults through the context, since its result is judged by
// the error count alone.
bool Read(const std::function<void(Engine::ReadContext&)>& read, std::string& reason) {
    ReplyReadContext context;
    read(context);
    if (context.ErrorCount() > 0) {
        reason = context.fault;
        return false;
    }
    return true;
}

} // namespace Detail
} // namespace OrlimGame::AntiAddiction::AntiJson
