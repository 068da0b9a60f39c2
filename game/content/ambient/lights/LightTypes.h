#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The light effects and the trees' light tasks.
void RegisterLightTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
