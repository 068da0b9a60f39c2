#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Log.h"
#include "framework/core/tools/OrderedDictionary.h"

#include <algorithm>
#include <vector>

namespace OrlimGame {

/// A dictionary stored as two parallel lists, keys and values. The dictionary is the working form; the lists are
/// rebuilt from it before it is stored, and it is rebuilt from them after it is read.
template <typename K, typename V>
class SerializableDictionary {
public:
    int Count() const { return static_cast<int>(_dictionary.size()); }

    /// The value of the key, or the empty value when it is absent.
    V operator[](const K& key) const {
        auto found = _dictionary.find(key);
        return found == _dictionary.end() ? V{} : found->second;
    }
    /// Sets the value in the dictionary only; the lists follow when it is next stored.
    void Set(const K& key, V value) { _dictionary.insert_or_assign(key, std::move(value)); }

    std::vector<K>& GetKey() { return _keys; }
    const std::vector<V>& Values() const { return _values; }

    /// A key already present is refused and logged, and nothing changes.
    bool Add(const K& key, V value) {
        if (!_dictionary.try_emplace(key, value).second) {
            Engine::Log::Error("SerializableDictionary: the key is already present");
            return false;
        }
        _keys.push_back(key);
        _values.push_back(std::move(value));
        return true;
    }

    /// Takes the key out of the dictionary and its pair out of the lists, which stay parallel; false when absent.
    bool Remove(const K& key) {
        if (!_dictionary.erase(key)) {
            return false;
        }
        auto at = std::find(_keys.begin(), _keys.end(), key);
        if (at != _keys.end()) {
            auto offset = at - _keys.begin();
            if (offset < static_cast<std::ptrdiff_t>(_values.size())) {
                _values.erase(_values.begin() + offset);
            }
            _keys.erase(at);
        }
        return true;
    }

    bool ContainsKey(const K& key) const { return _dictionary.contains(key); }

    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : _dictionary) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    /// Pairs the i-th key with the i-th value as far as the shorter list goes; a key listed twice keeps its first
    /// value and is logged.
    void OnAfterDeserialize() {
        _dictionary = {};
        size_t count = std::min(_keys.size(), _values.size());
        for (size_t i = 0; i < count; ++i) {
            if (!_dictionary.try_emplace(_keys[i], _values[i]).second) {
                Engine::Log::Error("SerializableDictionary: a stored key is listed twice; its first value is kept");
            }
        }
    }

    std::vector<K> _keys;
    std::vector<V> _values;
    OrderedDictionary<K, V> _dictionary;
};

} // namespace OrlimGame

namespace Engine {

/// Stored as its two lists, "_keys" and "_values".
template <typename K, typename V>
struct Codec<OrlimGame::SerializableDictionary<K, V>> {
    using Dictionary = OrlimGame::SerializableDictionary<K, V>;
    static void Read(const Node& node, Dictionary& value, ReadContext& context) {
        if (node.IsNull()) {
            return;
        }
        if (!node.IsMap()) {
            context.Error(node, "expected a map of _keys and _values");
            return;
        }
        if (const Node* keys = node.Find("_keys")) {
            Codec<std::vector<K>>::Read(*keys, value._keys, context);
        }
        if (const Node* values = node.Find("_values")) {
            Codec<std::vector<V>>::Read(*values, value._values, context);
        }
        value.OnAfterDeserialize();
    }
    static Node Write(const Dictionary& value) {
        Dictionary stored = value;
        stored.OnBeforeSerialize();
        Node map = Node::Map();
        map.Set("_keys", Codec<std::vector<K>>::Write(stored._keys));
        map.Set("_values", Codec<std::vector<V>>::Write(stored._values));
        return map;
    }
    static void Copy(const Dictionary& from, Dictionary& to, const CopyContext& context) {
        Codec<std::vector<K>>::Copy(from._keys, to._keys, context);
        Codec<std::vector<V>>::Copy(from._values, to._values, context);
        to._dictionary.clear();
        for (const auto& [key, item] : from._dictionary) {
            Codec<V>::Copy(item, to._dictionary[key], context);
        }
    }
};

} // namespace Engine
