#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The puzzle pieces of the scenes, the counted achievements' objects and their tree tasks.
void RegisterCollectionTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
