#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OrlimGame {

/// Describes the task bases of the game's tasks; after the engine's behaviour types.
void RegisterBehaviourTaskTypes(Engine::TypeRegistry& types);

} // namespace OrlimGame
