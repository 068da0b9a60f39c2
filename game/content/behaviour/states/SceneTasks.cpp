/*
 * Tree actions that set something else in the scene going and finish within their own start,
 * without waiting for its outcome. An empty reference is treated differently by each: StartTrigger
 * skips the call and still succeeds, while EnableTree logs and fails.
 */
#include "game/content/behaviour/states/SceneTasks.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Quarrow::Nodes {

void StartTrigger::OnActionStart() {
    if (triggerObject) {
        triggerObject->TurnOn();
    }
    TaskSuccess();
}

std::string StartTrigger::OnCheckNodeComment() {
    // Names the object that carries the trigger; the reference is tested first because it may be
    // unset.
    return triggerObject ? triggerObject->Owner().Name() : std::string();
}

void EnableTree::OnActionStart() {
    if (!tree) {
        Engine::Log::Error("{}: {} has no tree", Owner().Path(), Label());
        TaskFailure();
        return;
    }
    tree->EnableTree();
    TaskSuccess();
}

void StartTrigger::Describe(Engine::TypeBuilder<StartTrigger>& type) {
    type.Base<BaseBTAction>().Field("triggerObject", &StartTrigger::triggerObject);
}

void EnableTree::Describe(Engine::TypeBuilder<EnableTree>& type) {
    type.Base<BaseBTAction>().Field("tree", &EnableTree::tree);
}

} // namespace Quarrow::Nodes
