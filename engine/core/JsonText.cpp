#include "engine/core/JsonText.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <vector>

namespace Engine::JsonText {
namespace {

using Json = nlohmann::ordered_json;

/// Deeper texts are refused: nothing the program stores nests this far, and a reply from a server must not be able
/// to exhaust the stack of whoever walks its tree.
constexpr size_t maxDepth = 256;

Json ScalarToJson(const Node& node) {
    const std::string& text = node.Scalar();
    switch (node.GetHint()) {
    case Node::Hint::Text: return text;
    case Node::Hint::Bool:
        if (text == "true" || text == "false") {
            return text == "true";
        }
        return text;
    case Node::Hint::Number: {
        long long whole = 0;
        if (Detail::ParseInteger(text, whole)) {
            return whole;
        }
        unsigned long long large = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), large);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) {
            return large;
        }
        [[fallthrough]];
    }
    case Node::Hint::Real: {
        double number = 0;
        if (!Detail::ParseDouble(text, number)) {
            return text;
        }
        // JSON has no numbers for these; they go as texts that read back into a float.
        if (std::isnan(number)) {
            return "NaN";
        }
        if (std::isinf(number)) {
            return number > 0 ? "Infinity" : "-Infinity";
        }
        return number;
    }
    }
    return text;
}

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

/// Builds the tree while the library reads the text, so that every number keeps the text it was written as.
class TreeReader : public nlohmann::json_sax<Json> {
public:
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
    bool number_float(number_float_t, const string_t& text) override { return Put(Node::Text(text, Node::Hint::Real)); }
    bool string(string_t& value) override { return Put(Node::Text(std::move(value))); }
    bool binary(binary_t&) override { return Fail("binary data has no place in a JSON text"); }
    bool start_object(std::size_t) override { return Open(Node::Map()); }
    bool key(string_t& name) override {
        keys.push_back(std::move(name));
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Node::List()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& exception) override {
        syntaxError = true;
        syntaxErrorAt = position;
        return Fail(exception.what());
    }

    /// Whether, and where, the text stopped being JSON.
    bool syntaxError = false;
    std::size_t syntaxErrorAt = 0;

private:
    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }
    bool Open(Node container) {
        if (open.size() >= maxDepth) {
            return Fail(fmt::format("the text nests deeper than {} levels", maxDepth));
        }
        open.push_back(std::move(container));
        return true;
    }
    bool Close() {
        Node done = std::move(open.back());
        open.pop_back();
        return Put(std::move(done));
    }
    bool Put(Node value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().IsMap()) {
            // A member named twice keeps its first place and its last value.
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
class RecordReadContext final : public ReadContext {
public:
    std::string fault;

    void Error(const Node&, const std::string& message) override {
        if (errors++ > 0) {
            return;
        }
        std::string path;
        for (const std::string& field : fields) {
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

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

std::string Write(const Node& tree) {
    return TreeToJson(tree).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Node> Read(std::string_view text, std::string& fault, std::string* detail) {
    fault.clear();
    if (IsBlank(text)) {
        return Node();
    }
    TreeReader reader;
    if (!Json::sax_parse(text.begin(), text.end(), &reader)) {
        fault =
            reader.syntaxError ? fmt::format("the text is not JSON (at byte {})", reader.syntaxErrorAt) : reader.error;
        if (detail) {
            *detail = reader.error.empty() ? fault : reader.error;
        }
        return std::nullopt;
    }
    return std::move(reader.root);
}

bool ReadValue(const std::function<void(ReadContext&)>& read, std::string& fault) {
    RecordReadContext context;
    read(context);
    if (context.ErrorCount() > 0) {
        fault = context.fault;
        return false;
    }
    return true;
}

} // namespace Engine::JsonText
