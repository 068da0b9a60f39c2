/*
 * Registers the little bird and its tree tasks under the names by which the type registry knows
 * them, the bird itself before the tasks that refer to it.
 */
#include "game/content/ambient/bird/BirdTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/content/ambient/bird/BirdTasks.h"
#include "game/content/ambient/bird/LittleBird.h"

namespace Quarrow {

void RegisterBirdTypes(Engine::TypeRegistry& types) {
    using namespace Nodes;
    types.Register<LittleBird>("Quarrow.LittleBird");
    // This class is abstract, as Motion is pure virtual; it is registered because the motion tasks
    // below name it as their base.
    types.Register<BirdMotionTask>("Quarrow.BirdMotionTask");
    types.Register<BirdEnableClick>("Quarrow.Nodes.BirdEnableClick");
    types.Register<BirdFlyInCheckDirection>("Quarrow.Nodes.BirdFlyInCheckDirection");
    types.Register<BirdFlyInMove>("Quarrow.Nodes.BirdFlyInMove");
    types.Register<BirdFlyOutMove>("Quarrow.Nodes.BirdFlyOutMove");
    types.Register<BirdMoveOnce>("Quarrow.Nodes.BirdMoveOnce");
    types.Register<BirdTurnAround>("Quarrow.Nodes.BirdTurnAround");
    types.Register<BirdIsFaceRight>("Quarrow.Nodes.BirdIsFaceRight");
}

} // namespace Quarrow
