#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OrlimGame {

/// Describes the game utilities' scripts; the engine's scene types must be registered first.
void RegisterUtilsTypes(Engine::TypeRegistry& types);

} // namespace OrlimGame
