#pragma once

#include "engine/core/Asset.h"

#include <memory>

namespace Engine {

class SceneObject;

/// An authored object tree kept out of every scene, for making copies of. Its objects never wake.
class Template final : public Asset {
public:
    explicit Template(std::shared_ptr<SceneObject> root) : root(std::move(root)) {}
    const std::shared_ptr<SceneObject>& Root() const { return root; }

private:
    std::shared_ptr<SceneObject> root;
};

} // namespace Engine
