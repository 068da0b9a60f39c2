#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// Describes the tree tasks of the state machines, skeletons, triggers and sounds.
void RegisterStateTaskTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
