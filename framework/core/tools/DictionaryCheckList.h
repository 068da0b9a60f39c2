#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/tools/OrderedDictionary.h"

#include <algorithm>
#include <concepts>
#include <vector>

namespace OrlimGame {

enum class DictionaryCheckType { Add = 0, Remove = 1 };

/// Components of type T keyed by the object they came from, brought in line with a list of objects: what the list
/// gained is added and what it lost (or what the test now refuses) is removed, each reported by the change event.
template <typename T>
    requires std::derived_from<T, Engine::Component>
class DictionaryCheckList
    : public OrderedDictionary<Engine::Ref<Engine::Object>, Engine::Ref<T>, Engine::RefHash<Engine::Object>> {
public:
    using Key = Engine::Ref<Engine::Object>;
    using CheckItem = Engine::Delegate<bool(const Engine::Ref<T>&)>;
    using CheckListEvent = Engine::Chain<DictionaryCheckList&, const Engine::Ref<T>&, DictionaryCheckType>;

    CheckListEvent OnCheckListChangeEventHandle;
    /// The keys added by the last check of scene objects.
    std::vector<Key> addCache;
    /// The keys removed by the last check.
    std::vector<Key> removeCache;

    /// Keyed by each scene object; the value is its component of type T.
    void CheckList(const std::vector<Engine::Ref<Engine::SceneObject>>& list, const CheckItem& test = {}) {
        addCache.clear();
        for (const auto& element : list) {
            if (!element || this->contains(Key(element))) {
                continue;
            }
            auto component = element->template GetComponent<T>();
            if (component && (!test || test(component))) {
                this->try_emplace(Key(element), component);
                addCache.push_back(Key(element));
            }
        }
        removeCache.clear();
        for (const auto& [key, component] : *this) {
            bool listed =
                std::any_of(list.begin(), list.end(), [&](const auto& element) { return Key(element) == key; });
            if ((!listed || (test && !test(component))) &&
                std::find(removeCache.begin(), removeCache.end(), key) == removeCache.end()) {
                removeCache.push_back(key);
            }
        }
        // Handlers may check again, which refills the caches.
        for (const Key& key : std::vector<Key>(addCache)) {
            if (auto found = this->find(key); found != this->end()) {
                OnCheckListChangeEventHandle(*this, Engine::Ref<T>(found->second), DictionaryCheckType::Add);
            }
        }
        for (const Key& key : std::vector<Key>(removeCache)) {
            if (auto found = this->find(key); found != this->end()) {
                Engine::Ref<T> component = found->second;
                this->erase(key);
                OnCheckListChangeEventHandle(*this, component, DictionaryCheckType::Remove);
            }
        }
    }

    /// Keyed by each component itself; the value is the first component of type T on its scene object, and each
    /// addition is reported as it is made.
    void CheckList(const std::vector<Engine::Ref<T>>& list, const CheckItem& test = {}) {
        for (const auto& element : list) {
            if (!element || this->contains(Key(element))) {
                continue;
            }
            auto component = element->Owner().template GetComponent<T>();
            if (component && (!test || test(component))) {
                this->try_emplace(Key(element), component);
                OnCheckListChangeEventHandle(*this, component, DictionaryCheckType::Add);
            }
        }
        removeCache.clear();
        for (const auto& [key, component] : *this) {
            bool listed =
                std::any_of(list.begin(), list.end(), [&](const auto& element) { return Key(element) == key; });
            if (!listed || (test && !test(component))) {
                removeCache.push_back(key);
            }
        }
        for (const Key& key : std::vector<Key>(removeCache)) {
            if (auto found = this->find(key); found != this->end()) {
                Engine::Ref<T> component = found->second;
                this->erase(key);
                OnCheckListChangeEventHandle(*this, component, DictionaryCheckType::Remove);
            }
        }
    }
};

} // namespace OrlimGame
