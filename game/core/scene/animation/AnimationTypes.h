#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// Describes the scene's animation controllers, skeleton players and music player.
void RegisterAnimationTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
