#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OrlimGame {

/// Describes the scene scripts of level scenes.
void RegisterLevelTypes(Engine::TypeRegistry& types);

} // namespace OrlimGame
