#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The tree tasks of achievements, notes and chapter cards.
void RegisterCollectionTaskTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
