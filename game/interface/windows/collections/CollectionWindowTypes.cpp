/*
 * Ties three script classes to the names that templates use for them; a string changed here must
 * change in those templates too.
 */
#include "game/interface/windows/collections/CollectionWindowTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/interface/windows/collections/AchievementList.h"
#include "game/interface/windows/collections/PopBars.h"

namespace Quarrow {

void RegisterCollectionWindowTypes(Engine::TypeRegistry& types) {
    types.Register<AchievementItemLogic>("Quarrow.AchievementItemLogic");
    types.Register<NoteItemBar>("Quarrow.NoteItemBar");
    types.Register<AchievementBar>("Quarrow.AchievementBar");
}

} // namespace Quarrow
