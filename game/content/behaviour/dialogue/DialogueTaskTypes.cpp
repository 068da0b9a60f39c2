#include "game/content/behaviour/dialogue/DialogueTaskTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/content/behaviour/dialogue/DialogueTasks.h"
#include "game/content/behaviour/dialogue/SingleDialogue.h"

namespace Quarrow {

void RegisterDialogueTaskTypes(Engine::TypeRegistry& types) {
    types.Register<Nodes::SingleDialogue>("Quarrow.Nodes.SingleDialogue");
    // A base, not a task a tree can name, so outside the tasks' namespace.
    types.Register<Nodes::BaseDialogueTask>("Quarrow.BaseDialogueTask");
    types.Register<Nodes::Dialogue>("Quarrow.Nodes.Dialogue");
    types.Register<Nodes::DialogRandom>("Quarrow.Nodes.DialogRandom");
    types.Register<Nodes::MultipleDialogue>("Quarrow.Nodes.MultipleDialogue");
}

} // namespace Quarrow
