#pragma once

#include "engine/core/Codec.h"
#include "framework/core/tools/JsonUtil.h"
#include "framework/core/tools/OrderedDictionary.h"

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace OrlimGame {

/// Writes a dictionary as a JSON array of pairs, each an object with the members "Key" and "Value", in the
/// dictionary's order, and reads such an array back: the form for keys that are not texts.
template <typename K, typename V>
class CustomDictionaryConverter {
public:
    using Dictionary = OrderedDictionary<K, V>;

    static bool CanConvert(std::type_index type) { return type == std::type_index(typeid(Dictionary)); }

    static Engine::Node WriteJson(const Dictionary& value) {
        Engine::Node pairs = Engine::Node::List();
        for (const auto& [key, item] : value) {
            Engine::Node pair = Engine::Node::Map();
            pair.Set("Key", Engine::Codec<K>::Write(key));
            pair.Set("Value", Engine::Codec<V>::Write(item));
            pairs.Add(std::move(pair));
        }
        return pairs;
    }

    /// Nothing for null; a key that occurs twice fails the read.
    static std::optional<Dictionary> ReadJson(const Engine::Node& node, Engine::ReadContext& context) {
        if (node.IsNull()) {
            return std::nullopt;
        }
        Dictionary dictionary;
        if (!node.IsList()) {
            context.Error(node, "expected a list of Key and Value pairs");
            return dictionary;
        }
        for (const Engine::Node& pair : node.Items()) {
            if (!pair.IsMap()) {
                context.Error(pair, "expected a pair with a Key and a Value");
                continue;
            }
            K key{};
            V item{};
            if (const Engine::Node* keyNode = pair.Find("Key")) {
                Engine::Codec<K>::Read(*keyNode, key, context);
            }
            if (const Engine::Node* valueNode = pair.Find("Value")) {
                Engine::Codec<V>::Read(*valueNode, item, context);
            }
            if (!dictionary.try_emplace(key, std::move(item)).second) {
                context.Error(pair, "a key occurs twice in the list of pairs");
            }
        }
        return dictionary;
    }

    static std::string ToJson(const Dictionary& value) { return JsonUtil::ToJson(WriteJson(value)); }
    /// Raises JsonError, after logging it, for text that is not such an array.
    static std::optional<Dictionary> FromJson(std::string_view text) {
        Engine::Node tree = JsonUtil::FromJson(text);
        std::optional<Dictionary> result;
        JsonUtil::Detail::ReadTree([&](Engine::ReadContext& context) { result = ReadJson(tree, context); });
        return result;
    }
};

} // namespace OrlimGame
