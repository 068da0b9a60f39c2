#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A tree of authored or stored data, read from a resource file or a JSON text, that remembers where each part came
/// from. Scalars keep their text; the field that reads one decides what it means.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };
    /// What a scalar was written from, for formats that tell kinds apart: a `Number` is whole, a `Real` may have a
    /// fraction and keeps a decimal point in JSON even when it has none.
    enum class Hint { Text, Number, Bool, Real };

    Node() = default;
    static Node Text(std::string text, Hint hint = Hint::Text);
    static Node List();
    static Node Map();

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    Hint GetHint() const { return hint; }

    const std::string& Scalar() const { return text; }
    const std::vector<Node>& Items() const { return items; }
    const std::vector<std::pair<std::string, Node>>& Entries() const { return entries; }
    std::vector<Node>& Items() { return items; }
    std::vector<std::pair<std::string, Node>>& Entries() { return entries; }

    /// The value under `key` of a map, or null for another kind or a missing key.
    const Node* Find(std::string_view key) const;
    Node& Add(Node item);
    Node& Set(std::string key, Node value);

    /// "file:line", for messages about the data.
    std::string Where() const;
    void SetOrigin(std::shared_ptr<const std::string> file, int line);
    const std::shared_ptr<const std::string>& File() const { return file; }
    int Line() const { return line; }

private:
    Kind kind = Kind::Null;
    Hint hint = Hint::Text;
    std::string text;
    std::vector<Node> items;
    std::vector<std::pair<std::string, Node>> entries;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

} // namespace Engine
