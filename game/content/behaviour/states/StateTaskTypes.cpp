/*
 * Enters the state machine, skeleton, trigger and sound tasks in the type registry, pairing each
 * class with its full text name. The fields of each task are listed by the class's own Describe
 * function, so a new field is added there and only a new class needs a line here.
 */
#include "game/content/behaviour/states/StateTaskTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/content/behaviour/states/AnimTasks.h"
#include "game/content/behaviour/states/PlayAnim.h"
#include "game/content/behaviour/states/PlaySound.h"
#include "game/content/behaviour/states/SceneTasks.h"
#include "game/content/behaviour/states/StateTasks.h"

namespace Quarrow {

void RegisterStateTaskTypes(Engine::TypeRegistry& types) {
    using namespace Nodes;
    // The using directive shortens the template arguments only; the strings must still carry the
    // whole "Quarrow.Nodes." prefix.
    types.Register<BehaviorFsmChangeState>("Quarrow.Nodes.BehaviorFsmChangeState");
    types.Register<FsmChangeState>("Quarrow.Nodes.FsmChangeState");
    types.Register<IsFsmState>("Quarrow.Nodes.IsFsmState");
    types.Register<IsBehaviorState>("Quarrow.Nodes.IsBehaviorState");
    types.Register<PlayAnim>("Quarrow.Nodes.PlayAnim");
    types.Register<ClearTrack>("Quarrow.Nodes.ClearTrack");
    types.Register<UntilAnim>("Quarrow.Nodes.UntilAnim");
    types.Register<UntilSkeletonEvent>("Quarrow.Nodes.UntilSkeletonEvent");
    types.Register<IsPlayedAnim>("Quarrow.Nodes.IsPlayedAnim");
    types.Register<StartTrigger>("Quarrow.Nodes.StartTrigger");
    types.Register<EnableTree>("Quarrow.Nodes.EnableTree");
    types.Register<PlaySound>("Quarrow.Nodes.PlaySound");
}

} // namespace Quarrow
