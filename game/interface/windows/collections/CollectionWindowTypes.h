#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The parts of the note and achievement windows and pop-ups that templates name.
void RegisterCollectionWindowTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
