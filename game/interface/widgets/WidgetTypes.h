#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The small pieces the screens share: the floating hints.
void RegisterWidgetTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
