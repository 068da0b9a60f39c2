#pragma once

namespace Engine {
class Resources;
class TypeRegistry;
} // namespace Engine

namespace Quarrow {

/// Describes the game's scene scripts, records and settings assets; after the framework's and the services' types,
/// on which they stand.
void RegisterGameTypes(Engine::TypeRegistry& types);
/// Lets the pack load the game's tables and settings assets.
void RegisterGameLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types);

} // namespace Quarrow
