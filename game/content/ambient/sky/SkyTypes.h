#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The drifting clouds of a sky.
void RegisterSkyTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
