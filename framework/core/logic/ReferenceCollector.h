#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/BaseObject.h"

#include <map>
#include <string>
#include <vector>

namespace OrlimGame {

/// One named part of a template.
struct ReferenceCollectorData {
    std::string key;
    Engine::Ref<Engine::Object> sceneObject;

    static void Describe(Engine::TypeBuilder<ReferenceCollectorData>& type);
};

/// Orders entries by key, ordinal comparison.
struct ReferenceCollectorDataComparer {
    bool operator()(const ReferenceCollectorData& a, const ReferenceCollectorData& b) const { return a.key < b.key; }
};

/// A template's table of named parts, set in the template, through which views and windows find their children. The
/// first entry of a key wins.
class ReferenceCollector : public BaseObject {
public:
    std::vector<ReferenceCollectorData> data;

    /// The stored object, or nothing for a key that is not stored.
    Engine::Ref<Engine::Object> GetObject(const std::string& key);
    /// A stored T, or the T component of a stored scene object; nothing otherwise.
    template <typename T>
    Engine::Ref<T> Get(const std::string& key) {
        Engine::Ref<Engine::Object> object = GetObject(key);
        if (!object) {
            return {};
        }
        if (auto cast = object.template As<T>()) {
            return cast;
        }
        if constexpr (std::is_base_of_v<Engine::Component, T>) {
            if (auto sceneObject = object.template As<Engine::SceneObject>()) {
                return sceneObject->template GetComponent<T>();
            }
        }
        return {};
    }
    /// Makes the table again from `data`, as loading and copying do.
    void Rebuild();
    void OnAfterLoad() override { Rebuild(); }

    static void Describe(Engine::TypeBuilder<ReferenceCollector>& type);

private:
    std::map<std::string, Engine::Ref<Engine::Object>> dict;
};

} // namespace OrlimGame
