#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// Describes the little bird and its tree tasks.
void RegisterBirdTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
