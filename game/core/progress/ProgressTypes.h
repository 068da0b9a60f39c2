#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The flags, the mini-games' bases and the progress records.
void RegisterProgressTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
