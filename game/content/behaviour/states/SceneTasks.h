#pragma once

#include "engine/core/Ref.h"
#include "framework/interaction/behaviour/BaseBTTasks.h"
#include "framework/interaction/triggers/TriggerObject.h"

#include <string>

namespace Engine {
class BehaviourTree;
}

namespace Quarrow::Nodes {

/// Turns a scene trigger on, at once; with none set it only succeeds.
class StartTrigger : public OrlimGame::BaseBTAction {
public:
    Engine::Ref<OrlimGame::TriggerObject> triggerObject;

    static void Describe(Engine::TypeBuilder<StartTrigger>& type);

protected:
    void OnActionStart() override;
    std::string OnCheckNodeComment() override;
};

/// Starts another behaviour tree, at once.
class EnableTree : public OrlimGame::BaseBTAction {
public:
    Engine::Ref<Engine::BehaviourTree> tree;

    static void Describe(Engine::TypeBuilder<EnableTree>& type);

protected:
    void OnActionStart() override;
};

} // namespace Quarrow::Nodes
