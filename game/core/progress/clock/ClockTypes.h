#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The clock's time record and its tip component.
void RegisterClockTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
