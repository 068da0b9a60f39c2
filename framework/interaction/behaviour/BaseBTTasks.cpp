/*
 * Holds the start step of the game's task bases, their type descriptions, and the cut from asset
 * path to tree url. Each start resets the stored status, so a result from the last run does not
 * carry over.
 */
#include "framework/interaction/behaviour/BaseBTTasks.h"

#include "engine/core/TypeBuilder.h"
#include "framework/interaction/behaviour/BehaviourTaskTypes.h"
#include "framework/interaction/behaviour/ExternalBehaviorUrlTreeAttribute.h"

namespace OrlimGame {

void BaseBTAction::OnStart() {
    ActionTask::OnStart();
    _taskStatus = Engine::TaskStatus::Running;
    // Runs after the reset, so a subclass that calls TaskSuccess here keeps that result for the
    // first tick.
    OnActionStart();
}

void BaseBTConditional::OnStart() {
    ConditionTask::OnStart();
    taskStatus = AutoSuccess() ? Engine::TaskStatus::Success : Engine::TaskStatus::Running;
    OnActionStart();
}

void BaseBTAction::Describe(Engine::TypeBuilder<BaseBTAction>& type) {
    type.Base<Engine::ActionTask>();
}

void BaseBTConditional::Describe(Engine::TypeBuilder<BaseBTConditional>& type) {
    type.Base<Engine::ConditionTask>();
}

std::string ExternalBehaviorUrlTreeAttribute::AssetsPathToResPath(std::string assetPath) {
    // Turns "Assets/Game/Resources/BehaviorTree/boss/a.asset" into "boss/a"; a path with neither
    // part comes back unchanged.
    for (std::string_view cut : {std::string_view("Assets/Game/Resources/BehaviorTree/"), std::string_view(".asset")}) {
        for (size_t at = assetPath.find(cut); at != std::string::npos; at = assetPath.find(cut, at)) {
            assetPath.erase(at, cut.size());
        }
    }
    return assetPath;
}

void RegisterBehaviourTaskTypes(Engine::TypeRegistry& types) {
    types.Register<BaseBTAction>("BaseBTAction");
    types.Register<BaseBTConditional>("BaseBTConditional");
}

} // namespace OrlimGame
