#include "engine/core/Node.h"

#include <fmt/core.h>

namespace Engine {

Node Node::Text(std::string text, Hint hint) {
    Node node;
    node.kind = Kind::Scalar;
    node.text = std::move(text);
    node.hint = hint;
    return node;
}

Node Node::List() {
    Node node;
    node.kind = Kind::List;
    return node;
}

Node Node::Map() {
    Node node;
    node.kind = Kind::Map;
    return node;
}

const Node* Node::Find(std::string_view key) const {
    if (kind != Kind::Map) {
        return nullptr;
    }
    for (const auto& [name, value] : entries) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

Node& Node::Add(Node item) {
    kind = Kind::List;
    items.push_back(std::move(item));
    return items.back();
}

Node& Node::Set(std::string key, Node value) {
    kind = Kind::Map;
    for (auto& [name, existing] : entries) {
        if (name == key) {
            existing = std::move(value);
            return existing;
        }
    }
    entries.emplace_back(std::move(key), std::move(value));
    return entries.back().second;
}

std::string Node::Where() const {
    if (!file) {
        return "(data)";
    }
    return line > 0 ? fmt::format("{}:{}", *file, line) : *file;
}

void Node::SetOrigin(std::shared_ptr<const std::string> origin, int atLine) {
    file = std::move(origin);
    line = atLine;
}

} // namespace Engine
