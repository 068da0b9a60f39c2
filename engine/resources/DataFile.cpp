/*
 * Reads YAML into a tree of Nodes that remember their source and line. ReadDataFile loads the
 * whole file and passes it to ReadDataText, which parses it and lets Convert copy the result
 * recursively. A file that can't be opened or parsed gives nothing, with the reason in error.
 */
#include "engine/resources/DataFile.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>

namespace Engine {
namespace {

Node Convert(const YAML::Node& source, const std::shared_ptr<const std::string>& origin) {
    Node node;
    switch (source.Type()) {
    case YAML::NodeType::Null:
    case YAML::NodeType::Undefined: break;
    case YAML::NodeType::Scalar:
        // A plain "~" or "null" is an empty entry; quoted, it stays text.
        if (source.Tag() != "!" && (source.Scalar() == "~" || source.Scalar() == "null")) {
            break;
        }
        node = Node::Text(source.Scalar());
        break;
    case YAML::NodeType::Sequence:
        node = Node::List();
        for (const auto& item : source) {
            node.Add(Convert(item, origin));
        }
        break;
    case YAML::NodeType::Map:
        node = Node::Map();
        for (const auto& entry : source) {
            // A key that is itself a list or map throws here; ReadDataText catches that and
            // reports its line.
            node.Set(entry.first.as<std::string>(), Convert(entry.second, origin));
        }
        break;
    }
    // yaml-cpp counts lines from 0, and a node without a position has -1, which becomes 0.
    node.SetOrigin(origin, source.Mark().line + 1);
    return node;
}

} // namespace

std::optional<Node> ReadDataText(std::string_view text, const std::string& originName, std::string& error) {
    auto origin = std::make_shared<const std::string>(originName);
    try {
        YAML::Node root = YAML::Load(std::string(text));
        Node node = Convert(root, origin);
        if (node.Line() == 0) {
            node.SetOrigin(origin, 1);
        }
        return node;
    } catch (const YAML::Exception& e) {
        error = originName + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg;
        return std::nullopt;
    }
}

std::optional<Node> ReadDataFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": can't be opened";
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return ReadDataText(buffer.str(), file.string(), error);
}

} // namespace Engine
