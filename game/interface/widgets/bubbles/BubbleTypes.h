#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// Registers the speech bubbles' window script.
void RegisterBubbleTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
