#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The scene components and records of the game's screens, windows and widgets.
void RegisterInterfaceTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
