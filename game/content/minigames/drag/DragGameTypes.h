#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The drag games and their pieces, and the blocks' layer; after the scene objects.
void RegisterDragGameTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
