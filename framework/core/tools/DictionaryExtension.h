#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace OrlimGame {

/// Reading, setting and removing entries with defaults, for any map with find, erase and insert_or_assign: the
/// standard ones and OrderedDictionary. The pointer forms take a map that may be missing.
namespace DictionaryExtension {

template <typename Map, typename K, typename V>
auto GetData(const Map* dictionary, const K& key, V defaultValue) -> typename Map::mapped_type {
    if (!dictionary) {
        return defaultValue;
    }
    auto found = dictionary->find(key);
    return found == dictionary->end() ? typename Map::mapped_type(defaultValue) : found->second;
}
template <typename Map, typename K, typename V>
auto GetData(const Map& dictionary, const K& key, V defaultValue) -> typename Map::mapped_type {
    return GetData(&dictionary, key, std::move(defaultValue));
}

/// Replaces the value of a present key, else adds the pair; nothing for a missing map.
template <typename Map, typename K, typename V>
void SetData(Map* dictionary, const K& key, V value) {
    if (dictionary) {
        dictionary->insert_or_assign(key, std::move(value));
    }
}
template <typename Map, typename K, typename V>
void SetData(Map& dictionary, const K& key, V value) {
    SetData(&dictionary, key, std::move(value));
}

template <typename Map, typename K>
void RemoveData(Map* dictionary, const K& key) {
    if (dictionary) {
        dictionary->erase(key);
    }
}
template <typename Map, typename K>
void RemoveData(Map& dictionary, const K& key) {
    RemoveData(&dictionary, key);
}

} // namespace DictionaryExtension

/// Further map functions, by key and by position in the map's order.
namespace DictionaryEx {

/// The value, or the empty value when the key is absent.
template <typename Map, typename K>
typename Map::mapped_type GetValue(const Map& dictionary, const K& key) {
    auto found = dictionary.find(key);
    return found == dictionary.end() ? typename Map::mapped_type{} : found->second;
}
template <typename Map, typename K>
typename Map::mapped_type GetDataBy(const Map& dictionary, const K& key) {
    return GetValue(dictionary, key);
}

/// The value of the entry at `position` in the map's order, or the empty value.
template <typename Map>
typename Map::mapped_type GetValueByIndex(const Map& dictionary, int position) {
    if (position < 0 || static_cast<size_t>(position) >= dictionary.size()) {
        return {};
    }
    return std::next(dictionary.begin(), position)->second;
}

template <typename Map, typename K, typename V>
void SetValue(Map& dictionary, const K& key, V value) {
    dictionary.insert_or_assign(key, std::move(value));
}

/// The value under the key, made by the value type's plain constructor first when the key is absent.
template <typename Map, typename K>
typename Map::mapped_type& AddCE(Map& dictionary, const K& key) {
    return dictionary.try_emplace(key).first->second;
}

/// On a map of lists: the key's list, made when absent, gains the item unless it holds an equal one.
template <typename Map, typename K, typename T>
void AddCEList(Map& dictionary, const K& key, const T& item) {
    auto& list = AddCE(dictionary, key);
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
}

template <typename Map>
std::vector<typename Map::key_type> ToKeyList(const Map& dictionary) {
    std::vector<typename Map::key_type> keys;
    for (const auto& entry : dictionary) {
        keys.push_back(entry.first);
    }
    return keys;
}

template <typename Map>
std::vector<typename Map::mapped_type> ToValueList(const Map& dictionary) {
    std::vector<typename Map::mapped_type> values;
    for (const auto& entry : dictionary) {
        values.push_back(entry.second);
    }
    return values;
}

} // namespace DictionaryEx
} // namespace OrlimGame
