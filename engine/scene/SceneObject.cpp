/*
 * Keeps the object tree, its components and their transforms consistent. Parents own their
 * children and a scene owns its roots, while links upwards are weak. Each object has its own
 * active flag and an effective state that also depends on what is above it; the world is called
 * only when the effective state has to change. Local position, rotation and scale are the stored
 * truth, and the world matrix is a cache rebuilt on demand, so whatever changes a local value or a
 * parent must mark it changed.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

Ref<Scene> SceneObject::GetScene() const {
    return Ref<Scene>(scene.lock());
}

bool SceneObject::InLiveScene() const {
    auto owner = scene.lock();
    return owner && owner->loaded;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) {
        return;
    }
    activeSelf = active;
    auto owner = scene.lock();
    if (!owner || destroying) {
        return;
    }
    auto above = parent.lock();
    // A root has the scene itself above it, so its parent state is whether the scene is loaded.
    const bool parentOn = above ? above->activeInHierarchy : owner->loaded;
    if (!parentOn) {
        // Under an inactive parent only the flag changes, and no hook runs.
        return;
    }
    // Hooks run by the world may drop the last other pointer to this object, so it is held until
    // they return.
    auto pin = std::static_pointer_cast<SceneObject>(shared_from_this());
    if (active) {
        owner->world.Activate(*this);
    } else {
        owner->world.Deactivate(*this);
    }
}

Ref<SceneObject> SceneObject::Child(size_t index) const {
    return index < children.size() ? Ref<SceneObject>(children[index]) : Ref<SceneObject>();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    return std::vector<Ref<SceneObject>>(children.begin(), children.end());
}

int SceneObject::SiblingIndex() const {
    // With neither parent nor scene this falls back to its own children, where it can't be found,
    // giving -1.
    const auto& siblings = parent.lock() ? parent.lock()->children : (scene.lock() ? scene.lock()->roots : children);
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto above = parent.lock();
    auto owner = scene.lock();
    if (!above && !owner) {
        return;
    }
    auto& siblings = above ? above->children : owner->roots;
    auto self = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    if (self == siblings.end()) {
        return;
    }
    // Keeps the object alive between leaving the list and going back in.
    auto keep = *self;
    siblings.erase(self);
    // The index counts places after the removal: in A, B, C, moving A to 1 gives B, A, C. A
    // negative or too large index means last.
    size_t at =
        index < 0 || static_cast<size_t>(index) > siblings.size() ? siblings.size() : static_cast<size_t>(index);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), keep);
}

void SceneObject::SetParent(const Ref<SceneObject>& newParent, bool worldPositionStays) {
    auto target = newParent.Pin();
    if (target.get() == parent.lock().get() && (target || !scene.expired())) {
        return;
    }
    // Checked before anything changes, so a refused move leaves the tree as it was.
    for (auto* above = target.get(); above; above = above->parent.lock().get()) {
        if (above == this) {
            throw std::logic_error("an object can't be moved under itself or its descendants");
        }
    }
    // The old list may hold the only owning pointer; without this one the object would die when
    // erased from it.
    auto self = std::static_pointer_cast<SceneObject>(shared_from_this());
    // The world pose is taken while the old parent is still linked, since afterwards it would be
    // worked out from the new one.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    const bool wasOn = activeInHierarchy;

    // Leave the old place.
    if (auto above = parent.lock()) {
        std::erase(above->children, self);
    } else if (auto owner = scene.lock()) {
        std::erase(owner->roots, self);
    }
    parent = target;
    // Without a new parent the object becomes a root of the scene it is already in.
    std::shared_ptr<Scene> destination = target ? target->scene.lock() : scene.lock();
    if (target) {
        target->children.push_back(self);
    } else if (destination) {
        destination->roots.push_back(self);
    }
    if (destination.get() != scene.lock().get()) {
        // Each object stores its scene, so the whole subtree has to be updated, not just its top.
        std::vector<SceneObject*> stack{this};
        while (!stack.empty()) {
            SceneObject* object = stack.back();
            stack.pop_back();
            object->scene = destination;
            for (auto& child : object->children) {
                stack.push_back(child.get());
            }
        }
    }
    if (worldPositionStays) {
        // The setters turn world values into local ones through the new parent, so it must be
        // linked by now.
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = target ? target->LossyScale() : glm::vec3(1);
        glm::vec3 local = localScale;
        for (int i = 0; i < 3; ++i) {
            // A world scale of 6 under a parent scale of 2 gives a local 3. Where the parent's is
            // 0 there is nothing to divide by, and the local value stays.
            local[i] = parentScale[i] != 0 ? scale[i] / parentScale[i] : localScale[i];
        }
        SetLocalScale(local);
    }
    // Needed when the local values are kept: no setter has run, yet the cached matrices still come
    // from the old parent.
    MarkTransformChanged();

    const bool nowOn = activeSelf && (target ? target->activeInHierarchy : InLiveScene());
    // Moving between two active parents runs no hooks; only a change of the effective state does.
    // It comes last, so hooks see the finished move.
    if (destination && nowOn != wasOn) {
        if (nowOn) {
            destination->world.Activate(*this);
        } else {
            destination->world.Deactivate(*this);
        }
    }
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    std::shared_ptr<SceneObject> found;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts and "." stay where they are, so "./Door//Lock" means the same as
        // "Door/Lock".
        if (part.empty() || part == ".") {
            continue;
        }
        found = nullptr;
        for (const auto& child : current->children) {
            // The first living child of that name is taken for good; the search doesn't go back to
            // try a namesake.
            if (child->name == part && !child->IsDestroyed()) {
                found = child;
                break;
            }
        }
        if (!found) {
            return {};
        }
        current = found.get();
    }
    // Nothing found here means the path had no real parts, and that names the object itself.
    return found ? Ref<SceneObject>(found) : Ref<SceneObject>(const_cast<SceneObject*>(this));
}

std::string SceneObject::Path() const {
    std::string path = name;
    for (auto above = parent.lock(); above; above = above->parent.lock()) {
        // Built from the bottom up, without a leading slash: "House/Door/Lock".
        path = above->name + "/" + path;
    }
    return path;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (auto above = parent.lock(); above; above = above->parent.lock()) {
        // True at any depth, but an object is not a child of itself.
        if (above.get() == &ancestor) {
            return true;
        }
    }
    return false;
}

Ref<Component> SceneObject::AddComponent(const std::shared_ptr<const TypeInfo>& type) {
    if (!type || !type->create) {
        return {};
    }
    // A described type that is no component creates something the cast rejects, and the caller
    // gets an empty Ref.
    auto component = std::dynamic_pointer_cast<Component>(type->create());
    if (!component) {
        return {};
    }
    Attach(component, type);
    return Ref<Component>(component);
}

void SceneObject::Attach(const std::shared_ptr<Component>& component, std::shared_ptr<const TypeInfo> type) {
    component->owner = std::static_pointer_cast<SceneObject>(shared_from_this());
    if (!type) {
        // Added by C++ type: its description, when it has one, serves copies and calls by name.
        if (Application* application = Application::Current()) {
            const Component& added = *component;
            // The typeid of a reference gives the most derived class, not Component.
            type = application->Types().Find(std::type_index(typeid(added)));
        }
    }
    component->type = std::move(type);
    // Listed before it wakes, so its Awake can already find it on the object.
    components.push_back(component);
    if (activeInHierarchy) {
        auto owner = scene.lock();
        owner->world.Wake(*component);
        // Tested again because Awake may have switched the object off, or disabled or destroyed
        // the component.
        if (activeInHierarchy && component->enabled && !component->IsDestroyed()) {
            owner->world.Enable(*component);
        }
    }
}

Ref<Component> SceneObject::GetComponent(std::string_view typeName) const {
    for (const auto& component : components) {
        if (component->IsDestroyed()) {
            continue;
        }
        // Walks up the base types, so asking for a base name also finds a component derived from
        // it.
        for (const TypeInfo* type = component->type.get(); type; type = type->base.get()) {
            if (type->name == typeName) {
                return Ref<Component>(component);
            }
        }
    }
    return {};
}

void SceneObject::MarkChildrenChanged() {
    // Called for every move, so it allocates nothing; hierarchies are shallow.
    for (auto& child : children) {
        child->MarkTransformChanged();
    }
}

void SceneObject::SetLocalRotation(const glm::quat& value) {
    localRotation = value;
    MarkTransformChanged();
}

void SceneObject::SetLocalScale(const glm::vec3& value) {
    localScale = value;
    MarkTransformChanged();
}

glm::vec3 SceneObject::LocalEulerAngles() const {
    return glm::degrees(glm::eulerAngles(localRotation));
}

void SceneObject::SetLocalEulerAngles(const glm::vec3& degrees) {
    // Takes degrees, while glm builds the quaternion from radians.
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

const glm::mat4& SceneObject::LocalToWorld() const {
    if (worldDirty) {
        // The rightmost factor acts first: scale, then rotation, then translation. At position
        // (1,0,0) with scale 2 and no rotation, the local point (1,0,0) lands at (3,0,0).
        glm::mat4 local = glm::translate(glm::mat4(1), localPosition) * glm::mat4_cast(localRotation) *
                          glm::scale(glm::mat4(1), localScale);
        auto above = parent.lock();
        // The parent refreshes its own matrix first if it is out of date, up to the root.
        world = above ? above->LocalToWorld() * local : local;
        worldDirty = false;
    }
    return world;
}

glm::vec3 SceneObject::Position() const {
    // The fourth column of a glm matrix holds the translation.
    return glm::vec3(LocalToWorld()[3]);
}

void SceneObject::SetPosition(const glm::vec3& value) {
    auto above = parent.lock();
    SetLocalPosition(above ? above->InverseTransformPoint(value) : value);
}

glm::quat SceneObject::Rotation() const {
    auto above = parent.lock();
    // The parent's rotation stands on the left, so it applies after the object's own.
    return above ? above->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(const glm::quat& value) {
    auto above = parent.lock();
    // Undoes the parent's turn first: for 120 degrees under a parent at 90 about the same axis,
    // the local rotation is 30.
    SetLocalRotation(above ? glm::inverse(above->Rotation()) * value : value);
}

glm::vec3 SceneObject::LossyScale() const {
    auto above = parent.lock();
    // Multiplied axis by axis, without regard to rotations between the levels.
    return above ? above->LossyScale() * localScale : localScale;
}

glm::vec3 SceneObject::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1));
}

glm::vec3 SceneObject::InverseTransformPoint(const glm::vec3& point) const {
    // A flat object (a scale of 0 on some axis) has no inverse; undo translation, rotation and the scales that
    // are not 0, and leave that axis at 0.
    glm::vec3 relative = glm::inverse(Rotation()) * (point - Position());
    const glm::vec3 scale = LossyScale();
    for (int i = 0; i < 3; ++i) {
        relative[i] = scale[i] != 0 ? relative[i] / scale[i] : 0;
    }
    return relative;
}

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    // Bound to the fields and not the setters, so a write through the description neither calls
    // the world nor marks the matrix changed.
    type.Field("name", &SceneObject::name)
        .Field("tag", &SceneObject::tag)
        .Field("layer", &SceneObject::layer)
        .Field("active", &SceneObject::activeSelf)
        .Field("position", &SceneObject::localPosition)
        .Field("rotation", &SceneObject::localRotation)
        .Field("scale", &SceneObject::localScale);
}

} // namespace Engine
