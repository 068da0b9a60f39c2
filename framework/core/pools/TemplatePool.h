#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace OrlimGame {

/// Keeps objects that would otherwise be made and destroyed often: the active ones in spawn order, the despawned
/// ones for reuse, first in first out, and text keys under which an active object is found again. The kinds decide
/// how an object is made and destroyed. `T` is a handle (a shared pointer or a reference) that is false when empty.
/// Made with Engine::Make, so that the objects it lends can call it back weakly.
template <typename T>
class TemplatePool : public Engine::Object {
public:
    using SpawnEvent = Engine::Delegate<void(T, TemplatePool&)>;
    using DespawnEvent = Engine::Delegate<void(T, TemplatePool&)>;

    /// After every spawn, reuse or not.
    Engine::Chain<T, TemplatePool&> OnObjectSpawn;
    /// At every despawn, while the object's keys still exist.
    Engine::Chain<T, TemplatePool&> OnObjectDeSpawn;

    /// A despawned object (the oldest that is not empty) or a new one, made active.
    T Spawn() {
        T obj{};
        while (!_despawnedObjects.empty() && !obj) {
            obj = _despawnedObjects.front();
            _despawnedObjects.pop_front();
        }
        if (!obj) {
            obj = CreateInstance();
        }
        if (std::find(_activeObjects.begin(), _activeObjects.end(), obj) == _activeObjects.end()) {
            _activeObjects.push_back(obj);
        }
        OnObjectSpawned(obj);
        OnObjectSpawn(obj, *this);
        return obj;
    }
    /// The object under `key`, without hook or event; otherwise a spawned one, recorded under `key`.
    T Spawn(const std::string& key) {
        auto found = _keyObjects.find(key);
        if (found != _keyObjects.end() && found->second) {
            return found->second;
        }
        T obj = Spawn();
        _keyObjects[key] = obj;
        return obj;
    }
    bool Despawn(T target) { return Despawn(std::move(target), false); }
    /// False, changing nothing, when `target` is not active.
    bool Despawn(T target, bool destroy) { return Internal_Despawn(std::move(target), destroy, true); }
    /// False when the key is not recorded.
    bool Despawn(const std::string& key) {
        auto found = _keyObjects.find(key);
        if (found == _keyObjects.end()) {
            return false;
        }
        return Despawn(found->second);
    }
    /// Forgets the key; its object stays active.
    void CleanKeyObject(const std::string& key) { _keyObjects.erase(key); }
    bool DespawnAllActiveObjects() { return DespawnAllActiveObjects(false); }
    /// Stops with false at the first object that can't be despawned.
    bool DespawnAllActiveObjects(bool destroy) {
        CleanNullObject();
        while (!_activeObjects.empty()) {
            if (!Internal_Despawn(_activeObjects.front(), destroy, false)) {
                return false;
            }
        }
        return true;
    }
    /// Destroys the oldest despawned objects until `limitCount` remain; false, doing nothing, for a limit of 0 or
    /// less or when no more than `limitCount` are despawned.
    bool ReleaseWithLimitCount(int limitCount) {
        if (limitCount <= 0 || static_cast<int>(_despawnedObjects.size()) <= limitCount) {
            return false;
        }
        for (int n = DeactiveCount() - limitCount; n > 0; --n) {
            T obj = _despawnedObjects.front();
            _despawnedObjects.pop_front();
            DestroyObject(obj);
        }
        return true;
    }
    /// Destroys every despawned object, oldest first.
    void Release() { Internal_DestroyDeactiveObjects(); }

    bool Contains(const T& obj) const { return ContainsActive(obj) || ContainsInactive(obj); }
    bool ContainsActive(const T& obj) const {
        return std::find(_activeObjects.begin(), _activeObjects.end(), obj) != _activeObjects.end();
    }
    bool ContainsInactive(const T& obj) const {
        return std::find(_despawnedObjects.begin(), _despawnedObjects.end(), obj) != _despawnedObjects.end();
    }
    bool ContainsKey(const std::string& key) const { return _keyObjects.count(key) > 0; }
    /// The list itself, in spawn order.
    const std::vector<T>& ActiveObjects() const { return _activeObjects; }
    int ActiveCount() const { return static_cast<int>(_activeObjects.size()); }
    int DeactiveCount() const { return static_cast<int>(_despawnedObjects.size()); }
    int TotalCount() const { return ActiveCount() + DeactiveCount(); }
    /// Removes the active entries whose objects are gone.
    void CleanNullObject() {
        std::erase_if(_activeObjects, [](const T& obj) { return !obj; });
    }

    /// The despawn step that the others share; with `nullcheck` the active list is cleaned first.
    bool Internal_Despawn(T target, bool destroy, bool nullcheck) {
        if (nullcheck) {
            CleanNullObject();
        }
        auto found = std::find(_activeObjects.begin(), _activeObjects.end(), target);
        if (found == _activeObjects.end()) {
            return false;
        }
        _activeObjects.erase(found);
        OnObjectDeSpawn(target, *this);
        if (destroy) {
            DestroyObject(target);
        } else {
            CleanObjectState(target);
            OnObjectDeSpawned(target);
            _despawnedObjects.push_back(target);
        }
        return true;
    }
    void DestroyObject(T target) {
        CleanObjectState(target);
        DestroyInstance(std::move(target));
    }
    /// Drops every key that names `target`.
    void CleanObjectState(const T& target) {
        std::erase_if(_keyObjects, [&](const auto& entry) { return entry.second == target; });
    }
    void Internal_DestroyDeactiveObjects() {
        while (!_despawnedObjects.empty()) {
            T obj = _despawnedObjects.front();
            _despawnedObjects.pop_front();
            DestroyObject(obj);
        }
    }

protected:
    TemplatePool() = default;

    virtual void OnObjectSpawned(T /*obj*/) {}
    virtual void OnObjectDeSpawned(T /*obj*/) {}
    virtual T CreateInstance() = 0;
    virtual void DestroyInstance(T obj) = 0;

private:
    std::vector<T> _activeObjects;
    std::deque<T> _despawnedObjects;
    std::map<std::string, T> _keyObjects;
};

} // namespace OrlimGame
