#pragma once

#include <typeindex>

namespace Engine {

class Resources;
class TypeRegistry;
class World;

/// Describes the engine's own object and component types, so scene files can name them.
void RegisterSceneTypes(TypeRegistry& types);
/// Lets the pack load data assets of a described type T (an Asset): a `.yaml` file holding a map of T's fields.
template <typename T>
void RegisterDataAssetLoader(Resources& resources, const TypeRegistry& types);
void RegisterDataAssetLoader(Resources& resources, const TypeRegistry& types, std::type_index type);

/// Lets the pack load templates (object trees kept out of scenes).
void RegisterTemplateLoader(Resources& resources, const TypeRegistry& types, const World& world);

template <typename T>
void RegisterDataAssetLoader(Resources& resources, const TypeRegistry& types) {
    RegisterDataAssetLoader(resources, types, std::type_index(typeid(T)));
}

} // namespace Engine
