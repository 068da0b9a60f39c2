#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarrow {

/// The touch ripples, the interface's sounds and press effects, the screen borders, the logo scene and the studio
/// label.
void RegisterFeedbackTypes(Engine::TypeRegistry& types);

} // namespace Quarrow
