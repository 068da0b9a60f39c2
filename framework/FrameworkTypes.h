#pragma once

namespace Engine {
class Resources;
class TypeRegistry;
} // namespace Engine

namespace OrlimGame {

/// Describes the framework's scene scripts, records and settings assets, bases first; after the engine's scene,
/// drawing and interface types, on which they stand.
void RegisterFrameworkTypes(Engine::TypeRegistry& types);
/// Lets the pack load the framework's settings assets and tables.
void RegisterFrameworkLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types);

} // namespace OrlimGame
