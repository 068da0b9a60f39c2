#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OrlimGame {

/// The component state machine, its states and actions, and the triggers that play skeleton clips.
void RegisterStateTypes(Engine::TypeRegistry& types);

} // namespace OrlimGame
