#pragma once

#include "engine/core/Ref.h"
#include "framework/interaction/triggers/TriggerObject.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {
class BehaviourTree;
}

namespace Quarrow {

/// Switches an object: each turn on shows it when hidden and hides it when shown.
class ActiveSwitchTrigger : public OrlimGame::TriggerObject {
public:
    Engine::Ref<Engine::SceneObject> target;
    /// The target is hidden on the first frame.
    bool hideOnStart = false;

    bool CanTurnOn() const override { return true; }
    void TurnOnHandle() override;
    void Active();
    void UnActive();
    /// The target's own active flag.
    bool IsActive() const;

    static void Describe(Engine::TypeBuilder<ActiveSwitchTrigger>& type);

protected:
    void OnStart() override;
};

/// Starts behaviour trees, at every turn on.
class BehaviorTrigger : public OrlimGame::TriggerObject {
public:
    std::vector<Engine::Ref<Engine::BehaviourTree>> trees;

    bool CanTurnOn() const override { return true; }
    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<BehaviorTrigger>& type);

protected:
    void OnAwake() override;
};

/// Stops behaviour trees, at every turn on.
class DisableBehaviorTrigger : public OrlimGame::TriggerObject {
public:
    std::vector<Engine::Ref<Engine::BehaviourTree>> trees;

    bool CanTurnOn() const override { return true; }
    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<DisableBehaviorTrigger>& type);
};

/// Moves an object to a world position with the tweens' default ease.
class MovePosTrigger : public OrlimGame::TriggerObject {
public:
    Engine::Ref<Engine::SceneObject> target;
    glm::vec3 toPosition{0};
    float duration = 0;

    void TurnOnHandle() override;

    static void Describe(Engine::TypeBuilder<MovePosTrigger>& type);
};

} // namespace Quarrow
