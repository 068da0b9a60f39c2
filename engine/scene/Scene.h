#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class World;

/// A loaded scene: a name and its root objects, which it owns.
class Scene final : public Object {
public:
    Scene(World& world, std::string name) : world(world), name(std::move(name)) {}

    const std::string& Name() const { return name; }
    bool IsLoaded() const { return loaded; }
    std::vector<Ref<SceneObject>> Roots() const;
    const std::vector<std::shared_ptr<SceneObject>>& RootObjects() const { return roots; }
    /// A root by name, or a path below one.
    Ref<SceneObject> Find(std::string_view path) const;
    World& GetWorld() const { return world; }
    std::string Label() const override { return "scene " + name; }

private:
    friend class World;
    friend class SceneObject;

    World& world;
    std::string name;
    std::vector<std::shared_ptr<SceneObject>> roots;
    bool loaded = true;
};

} // namespace Engine
