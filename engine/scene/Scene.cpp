/*
 * Looks up a scene's root objects and passes the rest of a path on to them.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

std::vector<Ref<SceneObject>> Scene::Roots() const {
    return std::vector<Ref<SceneObject>>(roots.begin(), roots.end());
}

Ref<SceneObject> Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->Name() == head && !root->IsDestroyed()) {
            // "/House/Door" picks the root "House" and searches it for "Door"; a later root of the
            // same name is not tried.
            return slash == std::string_view::npos ? Ref<SceneObject>(root) : root->Find(path.substr(slash + 1));
        }
    }
    return {};
}

} // namespace Engine
