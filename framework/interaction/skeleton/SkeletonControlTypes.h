#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OrlimGame {

/// Registers the scene script that builds a skeleton entity.
void RegisterSkeletonControlTypes(Engine::TypeRegistry& types);

} // namespace OrlimGame
