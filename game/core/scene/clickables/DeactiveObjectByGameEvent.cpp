/*
 * Checks one flag once, at the object's start, and deactivates the object if the flag is still
 * locked.
 */
#include "game/core/scene/clickables/DeactiveObjectByGameEvent.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Visitor.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/utility/GameAttributes.h"

namespace Quarrow {

void DeactiveObjectByGameEvent::Start() {
    Script::Start();
    // With hideIfGameNotUnlock off the flag is not even looked up, and the object keeps its state.
    // An unlocked flag leaves it alone too: nothing here activates an inactive object.
    if (hideIfGameNotUnlock && !OrlimGame::Visitor::MiniGame().IsUnlock(requireMiniGameUnlock)) {
        Owner().SetActive(false);
    }
}

void DeactiveObjectByGameEvent::Describe(Engine::TypeBuilder<DeactiveObjectByGameEvent>& type) {
    type.Base<Script>()
        .Field("requireMiniGameUnlock", &DeactiveObjectByGameEvent::requireMiniGameUnlock)
        .Attribute(FlagIdAttribute())
        .Field("hideIfGameNotUnlock", &DeactiveObjectByGameEvent::hideIfGameNotUnlock);
}

} // namespace Quarrow
