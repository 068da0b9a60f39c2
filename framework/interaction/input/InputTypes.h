#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OrlimGame {

/// Describes the pointer input components; after the engine's interface types.
void RegisterInputTypes(Engine::TypeRegistry& types);

} // namespace OrlimGame
