#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The game's flows and the level map's scene script.
void RegisterGameFlowTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
