#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow::Nodes {

/// The tree tasks that read the game clock.
void RegisterClockTaskTypes(Engine::TypeRegistry& types);

} // namespace Quarrow::Nodes
