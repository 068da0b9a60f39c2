#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The scene objects: clickables, doors, drags and grids, mini-game panels, props and use areas, and tweens.
void RegisterSceneTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
