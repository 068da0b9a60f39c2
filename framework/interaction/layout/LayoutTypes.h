#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OrlimGame {

/// Describes the grid and the size fitter; after the framework's scene script bases.
void RegisterLayoutTypes(Engine::TypeRegistry& types);

} // namespace OrlimGame
