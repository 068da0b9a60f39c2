#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/logic/OrlimLogic.h"

#include <string>
#include <string_view>
#include <vector>

namespace OrlimGame {

/// A logic object that finds the components and children of its scene object by child path: the base of every
/// interface logic class.
class OrlimComponent : public OrlimLogic {
public:
    template <typename T>
    Engine::Ref<T> GetComponent() const {
        return Asset() ? Asset()->template GetComponent<T>() : Engine::Ref<T>();
    }
    template <typename T>
    std::vector<Engine::Ref<T>> GetComponents() const {
        return Asset() ? Asset()->template GetComponents<T>() : std::vector<Engine::Ref<T>>();
    }
    /// The component of that type on the child at `path`, or the child itself when T is the scene object; nothing
    /// for a missing child.
    template <typename T>
    Engine::Ref<T> GetComponent(std::string_view path) const {
        Engine::Ref<Engine::SceneObject> child = GetChild(path);
        if (!child) {
            return {};
        }
        if constexpr (std::is_same_v<T, Engine::SceneObject>) {
            return child;
        } else {
            return child->template GetComponent<T>();
        }
    }
    /// By the name of a described type.
    Engine::Ref<Engine::Component> GetComponent(std::string_view path, std::string_view typeName) const {
        Engine::Ref<Engine::SceneObject> child = GetChild(path);
        return child ? child->GetComponent(typeName) : Engine::Ref<Engine::Component>();
    }
    /// The child at a slash-separated path below the scene object, inactive ones too.
    Engine::Ref<Engine::SceneObject> GetChild(std::string_view path) const {
        return Asset() ? Asset()->Find(path) : Engine::Ref<Engine::SceneObject>();
    }
};

/// A logic object that goes back to its pool: Recycle posts "RECYCLE" with itself, and the pool takes it back.
class PoolComponent : public OrlimComponent {
public:
    void Recycle();
};

} // namespace OrlimGame
