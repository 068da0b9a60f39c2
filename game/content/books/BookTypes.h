#pragma once

namespace Engine {
class Resources;
class TypeRegistry;
} // namespace Engine

namespace Quarrow {

/// The painter books' pages and their settings asset.
void RegisterBookTypes(Engine::TypeRegistry& types);
void RegisterBookLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types);

} // namespace Quarrow
