#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// Registers the behaviour-tree tasks that play dialogues, as "Quarrow.Nodes." and the class name.
void RegisterDialogueTaskTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
