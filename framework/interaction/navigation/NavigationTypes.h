#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OrlimGame {

/// Describes the navigation items; after the framework's scene script bases.
void RegisterNavigationTypes(Engine::TypeRegistry& types);

} // namespace OrlimGame
