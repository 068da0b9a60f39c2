#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OrlimGame {

/// Registers the triggers, their starters and the trigger and collision areas.
void RegisterTriggerTypes(Engine::TypeRegistry& types);

} // namespace OrlimGame
