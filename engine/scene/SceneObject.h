#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;
struct TypeInfo;

/// A node of a scene: a name, a place in the hierarchy, a 3D transform and the components that give it behaviour.
/// Its parent owns it; a root is owned by its scene. Objects outside any scene (templates) are never active.
class SceneObject final : public Object {
public:
    explicit SceneObject(std::string name = "Object");

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Wakes, enables and disables components inside the call, for descendants too.
    void SetActive(bool active);

    Ref<SceneObject> Parent() const { return Ref<SceneObject>(parent.lock()); }
    Ref<Scene> GetScene() const;
    /// Moves the object under `newParent`, or to its scene's roots for none, keeping its world placement or not.
    void SetParent(const Ref<SceneObject>& newParent, bool worldPositionStays = true);
    size_t ChildCount() const { return children.size(); }
    Ref<SceneObject> Child(size_t index) const;
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    /// Follows a path of child names separated by slashes; inactive children count.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The names from the root down, separated by slashes.
    std::string Path() const;
    std::string Label() const override { return Path(); }
    bool IsChildOf(const SceneObject& ancestor) const;

    // Components.
    template <typename T, typename... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component, nullptr);
        return Ref<T>(component);
    }
    /// Adds a component of a described type, made by its description.
    Ref<Component> AddComponent(const std::shared_ptr<const TypeInfo>& type);
    template <typename T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (auto* cast = dynamic_cast<T*>(component.get()); cast && !component->IsDestroyed()) {
                return Ref<T>(std::shared_ptr<T>(component, cast));
            }
        }
        return {};
    }
    template <typename T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> result;
        for (const auto& component : components) {
            if (auto* cast = dynamic_cast<T*>(component.get()); cast && !component->IsDestroyed()) {
                result.emplace_back(std::shared_ptr<T>(component, cast));
            }
        }
        return result;
    }
    template <typename T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first component whose described type is, or derives from, the named type.
    Ref<Component> GetComponent(std::string_view typeName) const;
    const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

    // Transform: local values relative to the parent; world values through the parents' matrices.
    const glm::vec3& LocalPosition() const { return localPosition; }
    /// Inline: tweens and drags write positions every frame.
    void SetLocalPosition(const glm::vec3& value) {
        localPosition = value;
        MarkTransformChanged();
    }
    const glm::quat& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& value);
    const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& value);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& value);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& value);
    glm::vec3 LossyScale() const;
    const glm::mat4& LocalToWorld() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    /// Bumped whenever this object's world matrix may have changed: drawing and hit tests cache on it.
    uint64_t TransformVersion() const { return transformVersion; }

    static void Describe(TypeBuilder<SceneObject>& type);

private:
    friend class World;
    friend class Scene;

    void Attach(const std::shared_ptr<Component>& component, std::shared_ptr<const TypeInfo> type);
    void MarkTransformChanged() {
        worldDirty = true;
        ++transformVersion;
        if (!children.empty()) {
            MarkChildrenChanged();
        }
    }
    void MarkChildrenChanged();
    bool InLiveScene() const;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyQueued = false;
    bool destroying = false;
    double destroyAt = 0;
    std::weak_ptr<SceneObject> parent;
    std::weak_ptr<Scene> scene;
    std::vector<std::shared_ptr<SceneObject>> children;
    std::vector<std::shared_ptr<Component>> components;

    glm::vec3 localPosition{0};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{1};
    mutable glm::mat4 world{1};
    mutable bool worldDirty = true;
    uint64_t transformVersion = 1;
};

template <typename T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) {
        return {};
    }
    if (auto found = GetComponent<T>()) {
        return found;
    }
    for (const auto& child : children) {
        if (auto found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return {};
}

template <typename T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> result;
    if (!includeInactive && !activeInHierarchy) {
        return result;
    }
    auto own = GetComponents<T>();
    result.insert(result.end(), own.begin(), own.end());
    for (const auto& child : children) {
        auto below = child->GetComponentsInChildren<T>(includeInactive);
        result.insert(result.end(), below.begin(), below.end());
    }
    return result;
}

} // namespace Engine
