#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// Describes the game's state machines and their state components.
void RegisterStateTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
