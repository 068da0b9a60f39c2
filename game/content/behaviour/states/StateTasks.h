#pragma once

#include "framework/interaction/behaviour/BaseBTTasks.h"
#include "game/content/behaviour/states/SharedStateVariables.h"

#include <string>

namespace Quarrow {
class BehaviorFsmObject;
}

namespace Quarrow::Nodes {

/// Changes a name-keyed machine to a state, at once; nothing when that state is current.
class BehaviorFsmChangeState : public OrlimGame::BaseBTAction {
public:
    Engine::Ref<BehaviorFsmObject> fsm;
    std::string name;

    static void Describe(Engine::TypeBuilder<BehaviorFsmChangeState>& type);

protected:
    void OnActionStart() override;
};

/// Changes a type-keyed machine to the class of a state object, at once; fails, logged, when the machine refuses.
class FsmChangeState : public OrlimGame::BaseBTAction {
public:
    SharedFsmObject fsmObject;
    SharedFsmStateObject targetState;

    static void Describe(Engine::TypeBuilder<FsmChangeState>& type);

protected:
    void OnActionStart() override;
};

/// Whether a type-keyed machine's current state is of the class of a state object, asked at every tick.
class IsFsmState : public OrlimGame::BaseBTConditional {
public:
    SharedFsmObject fsmObject;
    SharedFsmStateObject targetStateObject;

    static void Describe(Engine::TypeBuilder<IsFsmState>& type);

protected:
    Engine::TaskStatus OnActionUpdate() override;
};

/// Whether a name-keyed machine's current state has the name, asked at every tick; fails without a current state.
class IsBehaviorState : public OrlimGame::BaseBTConditional {
public:
    Engine::Ref<BehaviorFsmObject> fsm;
    std::string name;

    static void Describe(Engine::TypeBuilder<IsBehaviorState>& type);

protected:
    Engine::TaskStatus OnActionUpdate() override;
};

} // namespace Quarrow::Nodes
