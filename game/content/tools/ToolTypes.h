#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// Registers the small scene components and the developer's probes.
void RegisterToolTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
