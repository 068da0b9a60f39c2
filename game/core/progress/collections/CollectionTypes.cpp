/*
 * Enters the puzzle piece, the counted achievement objects and their two tree tasks in the type
 * registry, each under a fixed name.
 */
#include "game/core/progress/collections/CollectionTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/progress/collections/AchievementSkeletonTasks.h"
#include "game/core/progress/collections/NeedClickAchievement.h"
#include "game/core/progress/collections/PuzzlePiece.h"

namespace Quarrow {

// Several of these types name Clickable as their base in Describe; Clickable itself is registered
// by RegisterSceneTypes, not here.
void RegisterCollectionTypes(Engine::TypeRegistry& types) {
    types.Register<PuzzlePiece>("Quarrow.PuzzlePiece");
    types.Register<NeedClickAchievement>("Quarrow.NeedClickAchievement");
    types.Register<NeedClickAchievement_ShowText>("Quarrow.NeedClickAchievement_ShowText");
    types.Register<AchievementChildClick>("Quarrow.AchievementChildClick");
    types.Register<InitAchievementSkeleton>("Quarrow.InitAchievementSkeleton");
    types.Register<ClickAchievementSkeleton>("Quarrow.ClickAchievementSkeleton");
}

} // namespace Quarrow
