#pragma once

#include "engine/core/Codec.h"

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace OrlimGame {

/// A dictionary that enumerates its entries in the order they were added, for the places where that order shows:
/// stored forms, JSON text and the order of change events. Looks keys up by hash; removing shifts later entries.
template <typename K, typename V, typename Hash = std::hash<K>, typename Equal = std::equal_to<K>>
class OrderedDictionary {
public:
    using Entry = std::pair<K, V>;
    using key_type = K;
    using mapped_type = V;
    using value_type = Entry;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    iterator find(const K& key) {
        auto found = index.find(key);
        return found == index.end() ? entries.end() : entries.begin() + static_cast<std::ptrdiff_t>(found->second);
    }
    const_iterator find(const K& key) const {
        auto found = index.find(key);
        return found == index.end() ? entries.end() : entries.begin() + static_cast<std::ptrdiff_t>(found->second);
    }
    bool contains(const K& key) const { return index.contains(key); }

    /// Adds the pair unless the key is present; the entry and whether it was added.
    std::pair<iterator, bool> try_emplace(const K& key, V value = V{}) {
        if (auto found = find(key); found != end()) {
            return {found, false};
        }
        index.emplace(key, entries.size());
        entries.emplace_back(key, std::move(value));
        return {entries.end() - 1, true};
    }
    /// Replaces the value of a present key in its place, or adds the pair at the end.
    iterator insert_or_assign(const K& key, V value) {
        auto [entry, added] = try_emplace(key);
        entry->second = std::move(value);
        return entry;
    }
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    size_t erase(const K& key) {
        auto found = index.find(key);
        if (found == index.end()) {
            return 0;
        }
        size_t at = found->second;
        index.erase(found);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (size_t i = at; i < entries.size(); ++i) {
            index[entries[i].first] = i;
        }
        return 1;
    }
    void clear() {
        entries.clear();
        index.clear();
    }

    bool operator==(const OrderedDictionary& other) const { return entries == other.entries; }

private:
    std::vector<Entry> entries;
    std::unordered_map<K, size_t, Hash, Equal> index;
};

} // namespace OrlimGame

namespace Engine {

/// Written as a map in the order of its entries.
template <typename K, typename V, typename H, typename E>
    requires MapKeyType<K>
struct Codec<OrlimGame::OrderedDictionary<K, V, H, E>> {
    using Dictionary = OrlimGame::OrderedDictionary<K, V, H, E>;
    static void Read(const Node& node, Dictionary& value, ReadContext& context) {
        value.clear();
        if (node.IsNull()) {
            return;
        }
        if (!node.IsMap()) {
            context.Error(node, "expected a map");
            return;
        }
        for (const auto& [text, item] : node.Entries()) {
            K key{};
            if (!MapKey<K>::Parse(text, key)) {
                context.Error(item, "\"" + text + "\" is not a key of this map");
                continue;
            }
            Codec<V>::Read(item, value[key], context);
        }
    }
    static Node Write(const Dictionary& value) {
        Node map = Node::Map();
        for (const auto& [key, item] : value) {
            map.Set(MapKey<K>::Text(key), Codec<V>::Write(item));
        }
        return map;
    }
    static void Copy(const Dictionary& from, Dictionary& to, const CopyContext& context) {
        to.clear();
        for (const auto& [key, item] : from) {
            Codec<V>::Copy(item, to[key], context);
        }
    }
};

} // namespace Engine
