#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OrlimGame {

/// Buttons, their effects, progress bars and sliders.
void RegisterWidgetTypes(Engine::TypeRegistry& types);

} // namespace OrlimGame
