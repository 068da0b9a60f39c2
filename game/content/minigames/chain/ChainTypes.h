#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// Registers the chain-sliding game, its cells, pieces, board and drag area.
void RegisterChainTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
