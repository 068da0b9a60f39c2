#pragma once

#include "engine/scene/CallList.h"
#include "framework/interaction/states/BaseOrlimState.h"
#include "framework/interaction/triggers/TriggerObject.h"

#include <string>
#include <vector>

namespace OrlimGame {

/// A state component that a composite state enters, steps and leaves together with itself.
class BaseAction : public BaseOrlimState {
public:
    static void Describe(Engine::TypeBuilder<BaseAction>& type);
};

/// A state made of a list of actions, which share its life cycle.
class SimpleState : public BaseOrlimState {
public:
    std::vector<Engine::Ref<BaseAction>> actions;
    int talkStateIndex = -1;

    bool HasAction() const override { return talkStateIndex >= 0; }

    static void Describe(Engine::TypeBuilder<SimpleState>& type);

protected:
    void OnEnterHandle() override;
    void OnUpdateHandle() override;
    void OnFixedUpdateHandle() override;
    void OnExitHandle() override;
};

/// Plays one clip, looping, on its skeleton when entered.
class AnimAction : public BaseAction {
public:
    Engine::Ref<Engine::Component> skAnim;
    std::string idleAnim;
    Engine::Ref<Engine::Component> _animation;

    static void Describe(Engine::TypeBuilder<AnimAction>& type);

protected:
    void OnEnterHandle() override;
    void OnDestroy() override;
};

/// Turns its triggers on when entered; when left, runs its calls and, if asked, turns them off again.
class TriggerAction : public BaseAction {
public:
    std::vector<Engine::Ref<TriggerObject>> triggers;
    bool offTriggersWhenExit = false;
    Engine::CallList exitEvent;

    static void Describe(Engine::TypeBuilder<TriggerAction>& type);

protected:
    void OnEnterHandle() override;
    void OnExitHandle() override;
};

} // namespace OrlimGame
