#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// Registers the dialogue's scene components.
void RegisterDialogueTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
