/*
 * Makes DialogueController known to the type registry under a literal name, independent of the
 * class's own.
 */
#include "game/core/dialogue/DialogueTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/dialogue/DialogueController.h"

namespace Quarrow {

void RegisterDialogueTypes(Engine::TypeRegistry& types) {
    types.Register<DialogueController>("Quarrow.DialogueController");
}

} // namespace Quarrow
