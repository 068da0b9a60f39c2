#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The wall clocks, their hands and notifiers; after the drag inputs.
void RegisterClockGameTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
