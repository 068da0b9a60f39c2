#pragma once

namespace Engine {
class TypeRegistry;
} // namespace Engine

namespace OrlimGame {

/// Describes the small scene components that scene files name.
void RegisterComponentTypes(Engine::TypeRegistry& types);

} // namespace OrlimGame
