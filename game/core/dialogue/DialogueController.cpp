/*
 * Couples a behaviour tree to the flag event: Trigger enables the tree and an unlock disables it.
 * Both look at IsRunning first, so a repeated call changes nothing, and both accept an unset tree.
 */
#include "game/core/dialogue/DialogueController.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/core/TypeBuilder.h"
#include "framework/core/Visitor.h"
#include "game/core/flow/EventConst.h"

namespace Quarrow {

using OrlimGame::Visitor;

void DialogueController::OnStart() {
    BaseObject::OnStart();
    Visitor::EventCenter().AddListener(EventConst::OnMiniGameUnlock, OrlimGame::EventHandle<OrlimGame::AnyValue>::Bind(
                                                                         this, &DialogueController::OnMiniGameUnlock));
    listening = true;
}

void DialogueController::OnDestroy() {
    BaseObject::OnDestroy();
    // The object may be destroyed without ever having started; then there is no listener to
    // remove.
    if (listening) {
        // The handle is built again from the same object and method as in OnStart, so the two
        // bindings must be kept alike.
        Visitor::EventCenter().RemoveListener(
            EventConst::OnMiniGameUnlock,
            OrlimGame::EventHandle<OrlimGame::AnyValue>::Bind(this, &DialogueController::OnMiniGameUnlock));
    }
}

void DialogueController::OnMiniGameUnlock(OrlimGame::AnyValue) {
    // Whatever flag it was: the scene has changed under the dialogue.
    if (behaviorTree && behaviorTree->IsRunning()) {
        behaviorTree->DisableTree();
    }
}

void DialogueController::Trigger() {
    if (behaviorTree && !behaviorTree->IsRunning()) {
        behaviorTree->EnableTree();
    }
}

void DialogueController::Describe(Engine::TypeBuilder<DialogueController>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Field("behaviorTree", &DialogueController::behaviorTree)
        .Method("Trigger", &DialogueController::Trigger);
}

} // namespace Quarrow
