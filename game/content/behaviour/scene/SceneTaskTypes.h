#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// Describes the scene tasks of the trees, as "Quarrow.Nodes." followed by the class name.
void RegisterSceneTaskTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
