#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The line-drawing games, their points and drag receivers; after the scene objects.
void RegisterDrawingGameTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
