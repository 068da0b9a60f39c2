#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// Describes the game's own scene triggers.
void RegisterSceneTriggerTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
