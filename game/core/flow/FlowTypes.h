#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The launcher, the flows and the events' records.
void RegisterFlowTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
