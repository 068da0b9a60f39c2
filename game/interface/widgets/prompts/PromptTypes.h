#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The tutorial overlay and the actions of its trees.
void RegisterPromptTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
