#pragma once

#include "engine/core/Node.h"

#include <memory>
#include <vector>

namespace Engine {

class Layers;
class Object;
class Resources;
class SceneObject;
struct TypeInfo;
class TypeRegistry;

/// Builds object trees from authored data: objects with names, transforms, components and children, and template
/// instances with overrides. References are resolved once the whole file is read, so they may form cycles. The
/// trees it returns are outside every scene until placed.
class ObjectReader {
public:
    ObjectReader(const TypeRegistry& types, Resources& resources, const Layers& layers)
        : types(types), resources(resources), layers(layers) {}

    /// A list of root objects (a scene), or a single object (a template). Faults are logged with file and line;
    /// `errors` counts them.
    std::vector<std::shared_ptr<SceneObject>> Read(const Node& data, int* errors = nullptr);

private:
    const TypeRegistry& types;
    Resources& resources;
    const Layers& layers;
};

/// Reads the described fields of a data asset (a settings file: a map of fields, with asset paths but no object
/// references). Faults are logged with file and line; returns how many there were.
int ReadAssetFields(const Node& data, const TypeInfo& type, Object& asset, Resources& resources);

/// A deep copy of an object tree: described fields only, with references inside the tree pointing into the copy.
std::shared_ptr<SceneObject> CloneTree(const SceneObject& original, const TypeRegistry& types);

} // namespace Engine
