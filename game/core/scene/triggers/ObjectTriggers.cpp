/*
 * Scene objects and behaviour trees are changed here when a trigger is turned on: shown or hidden,
 * started, stopped or moved. The handlers run the base handling first, then skip empty references.
 * Object switching reads the target's present state instead of keeping its own, while the move
 * goes through the tween manager when there is one.
 */
#include "game/core/scene/triggers/ObjectTriggers.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"

namespace Quarrow {

void ActiveSwitchTrigger::OnStart() {
    TriggerObject::OnStart();
    // Hiding goes straight to UnActive and not through TurnOn, so it does not count as a turn on.
    if (hideOnStart) {
        UnActive();
    }
}

void ActiveSwitchTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    // The choice follows the target's flag at this moment, so a change made elsewhere is
    // respected: a target hidden by other code is shown by the next turn on. With no target
    // IsActive is false and Active then does nothing.
    IsActive() ? UnActive() : Active();
}

void ActiveSwitchTrigger::Active() {
    if (target) {
        target->SetActive(true);
    }
}

void ActiveSwitchTrigger::UnActive() {
    if (target) {
        target->SetActive(false);
    }
}

bool ActiveSwitchTrigger::IsActive() const {
    return target && target->ActiveSelf();
}

void BehaviorTrigger::OnAwake() {
    TriggerObject::OnAwake();
    multiTurnOn = true;
    multiTurnOff = true;
}

void BehaviorTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    // Loops over a copy of the list, because starting a tree may run code that changes trees, and
    // that would invalidate the iterators of the loop.
    for (const auto& tree : std::vector(trees)) {
        if (tree) {
            tree->EnableTree();
        }
    }
}

void DisableBehaviorTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    // A copy again, so that whatever stopping a tree sets off cannot disturb the loop.
    for (const auto& tree : std::vector(trees)) {
        if (tree) {
            tree->DisableTree();
        }
    }
}

void MovePosTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (!target) {
        return;
    }
    // The tween begins at the position the target has now. Without a tween manager the object
    // jumps to toPosition at once and duration has no effect, so the end position is the same
    // either way.
    if (auto* tweens = Engine::TweenManager::OfRunningApplication()) {
        tweens->To(*target, &Engine::SceneObject::Position, &Engine::SceneObject::SetPosition, toPosition, duration);
    } else {
        target->SetPosition(toPosition);
    }
}

void ActiveSwitchTrigger::Describe(Engine::TypeBuilder<ActiveSwitchTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("target", &ActiveSwitchTrigger::target)
        .Field("hideOnStart", &ActiveSwitchTrigger::hideOnStart)
        .Method("Active", &ActiveSwitchTrigger::Active)
        .Method("UnActive", &ActiveSwitchTrigger::UnActive);
}

void BehaviorTrigger::Describe(Engine::TypeBuilder<BehaviorTrigger>& type) {
    type.Base<TriggerObject>().Field("trees", &BehaviorTrigger::trees);
}

void DisableBehaviorTrigger::Describe(Engine::TypeBuilder<DisableBehaviorTrigger>& type) {
    type.Base<TriggerObject>().Field("trees", &DisableBehaviorTrigger::trees);
}

void MovePosTrigger::Describe(Engine::TypeBuilder<MovePosTrigger>& type) {
    type.Base<TriggerObject>()
        .Field("target", &MovePosTrigger::target)
        .Field("toPosition", &MovePosTrigger::toPosition)
        .Field("duration", &MovePosTrigger::duration);
}

} // namespace Quarrow
