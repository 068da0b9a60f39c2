/*
 * The scene trigger classes are entered in the engine's type registry here, each under a fixed
 * text name.
 */
#include "game/core/scene/triggers/SceneTriggerTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/scene/triggers/AnimTriggers.h"
#include "game/core/scene/triggers/FlagTriggers.h"
#include "game/core/scene/triggers/LinkTriggers.h"
#include "game/core/scene/triggers/ObjectTriggers.h"
#include "game/core/scene/triggers/PlaySoundTrigger.h"
#include "game/core/scene/triggers/StateTriggers.h"

namespace Quarrow {

// The names are plain strings and do not follow the classes, so renaming a class leaves its
// registered name as it was, and anything that looks a type up by name depends on that text. A new
// trigger class needs its own line here and the include of its header, since Register takes the
// class as a template argument. Each name is used once and starts with "Quarrow.", which keeps it
// apart from an equally named type of another namespace.
void RegisterSceneTriggerTypes(Engine::TypeRegistry& types) {
    types.Register<ActiveSwitchTrigger>("Quarrow.ActiveSwitchTrigger");
    types.Register<BehaviorTrigger>("Quarrow.BehaviorTrigger");
    types.Register<DisableBehaviorTrigger>("Quarrow.DisableBehaviorTrigger");
    types.Register<MovePosTrigger>("Quarrow.MovePosTrigger");
    types.Register<ChangeBehaviorStateTrigger>("Quarrow.ChangeBehaviorStateTrigger");
    types.Register<DialogueStateTrigger>("Quarrow.DialogueStateTrigger");
    types.Register<FsmChangeStateTrigger>("Quarrow.FsmChangeStateTrigger");
    types.Register<ClearSkAnimTrackTrigger>("Quarrow.ClearSkAnimTrackTrigger");
    types.Register<SkAnimTrigger>("Quarrow.SkAnimTrigger");
    types.Register<FirstTimeEnterLevelTrigger>("Quarrow.FirstTimeEnterLevelTrigger");
    types.Register<MiniGameUnlockTrigger>("Quarrow.MiniGameUnlockTrigger");
    types.Register<UnlockMiniGameTrigger>("Quarrow.UnlockMiniGameTrigger");
    types.Register<PlaySoundTrigger>("Quarrow.PlaySoundTrigger");
    types.Register<DialogueTrigger>("Quarrow.DialogueTrigger");
    types.Register<ChangeCloudSpeedTrigger>("Quarrow.ChangeCloudSpeedTrigger");
}

} // namespace Quarrow
