#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OrlimGame {

/// Describes the wrap list and the instance list; after the drag inputs.
void RegisterListTypes(Engine::TypeRegistry& types);

} // namespace OrlimGame
