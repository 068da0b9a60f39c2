/*
 * Registers DialogueWindow by name; its bubbles and talker groups come from the window's pools.
 */
#include "game/interface/widgets/bubbles/BubbleTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/interface/widgets/bubbles/DialogueWindow.h"

namespace Quarrow {

void RegisterBubbleTypes(Engine::TypeRegistry& types) {
    types.Register<DialogueWindow>("Quarrow.DialogueWindow");
}

} // namespace Quarrow
