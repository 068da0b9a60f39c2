#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OrlimGame {

/// Describes the drag inputs; after the pointer inputs and the engine's physics and interface types.
void RegisterDragTypes(Engine::TypeRegistry& types);

} // namespace OrlimGame
