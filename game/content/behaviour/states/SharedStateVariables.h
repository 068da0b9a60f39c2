#pragma once

#include "engine/behaviour/SharedVariable.h"
#include "engine/core/Ref.h"
#include "game/core/scene/animation/SkAnimPlayer.h"
#include "game/core/states/FsmObject.h"

namespace Quarrow {

// Shared variables of the trees that hold the game's state machines and skeleton players; each is made implicitly
// from a reference of its kind.
using SharedFsmObject = Engine::Shared<Engine::Ref<FsmObject>>;
using SharedFsmStateObject = Engine::Shared<Engine::Ref<FsmStateObject>>;
using SharedSkAnimPlayer = Engine::Shared<Engine::Ref<SkAnimPlayer>>;

} // namespace Quarrow
