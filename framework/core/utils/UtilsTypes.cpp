/*
 * Registers the DragUIController script with the engine's type registry, under the same name as
 * its class.
 */
#include "framework/core/utils/UtilsTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/core/utils/DragUIController.h"

namespace OrlimGame {

void RegisterUtilsTypes(Engine::TypeRegistry& types) {
    types.Register<GameUtilsClass::DragUIController>("DragUIController");
}

} // namespace OrlimGame
