#pragma once

namespace Engine {

class TypeRegistry;

/// Every described type of the engine, each kind after the kinds it builds on, so that a layer above can register
/// its own types after this one call.
void RegisterAllTypes(TypeRegistry& types);

} // namespace Engine
