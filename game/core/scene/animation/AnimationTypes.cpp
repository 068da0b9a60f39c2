/*
 * Puts five animation and music types into the engine's registry, each under its class name with
 * the Quarrow prefix. SkAnimPlayerBase goes in ahead of SkAnimPlayer, whose own description names
 * it as base.
 */
#include "game/core/scene/animation/AnimationTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/scene/animation/AnimController.h"
#include "game/core/scene/animation/BgmPlayer.h"
#include "game/core/scene/animation/SkAnimPlayer.h"

namespace Quarrow {

void RegisterAnimationTypes(Engine::TypeRegistry& types) {
    types.Register<AnimBehavior>("Quarrow.AnimBehavior");
    types.Register<AnimController>("Quarrow.AnimController");
    types.Register<SkAnimPlayerBase>("Quarrow.SkAnimPlayerBase");
    types.Register<SkAnimPlayer>("Quarrow.SkAnimPlayer");
    types.Register<BgmPlayer>("Quarrow.BgmPlayer");
}

} // namespace Quarrow
