/*
 * Enters the achievement, note and card tasks in the type registry, each under its full name, with
 * the namespace part that the classes have in code.
 */
#include "game/content/behaviour/collections/CollectionTaskTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/content/behaviour/collections/CollectionTasks.h"

namespace Quarrow {

void RegisterCollectionTaskTypes(Engine::TypeRegistry& types) {
    types.Register<Nodes::UnlockAchievement>("Quarrow.Nodes.UnlockAchievement");
    types.Register<Nodes::IsAchievementUnlocked>("Quarrow.Nodes.IsAchievementUnlocked");
    types.Register<Nodes::GetNewNote>("Quarrow.Nodes.GetNewNote");
    types.Register<Nodes::UnlockNote>("Quarrow.Nodes.UnlockNote");
    types.Register<Nodes::UnlockCard>("Quarrow.Nodes.UnlockCard");
}

} // namespace Quarrow
