#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// Registers the mini-games and their buttons and tiles, bases first.
void RegisterMiniGameTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
