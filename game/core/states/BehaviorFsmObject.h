#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/core/BaseObject.h"
#include "game/core/states/TarvoFsm.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class BehaviourTree;
}

namespace Quarrow {

/// A state of the name-keyed machine, named by its scene object: its behaviour tree runs while it is current. The
/// tree is switched off early in the frame after the state is left, so that the task which asked for the change
/// finishes its tick; a state entered again meanwhile starts its tree once that has happened.
class BehaviorStateObject : public OrlimGame::BaseObject, public IFsmState {
public:
    Engine::Ref<Engine::BehaviourTree> behavior;
    /// Started when the state is left, once its own tree is off.
    Engine::Ref<Engine::BehaviourTree> leaveBehavior;
    bool _disabling = false;

    void OnInit() override {}
    void OnEnter() override;
    void OnLeave() override;
    void OnShutDown() override {}

    static void Describe(Engine::TypeBuilder<BehaviorStateObject>& type);

private:
    Engine::Task<> Enter();
    Engine::Task<> Leave();
};

/// A name-keyed machine of a scene whose states are BehaviorStateObjects; at wake it keeps them under their objects'
/// names and enters `startStateName`, or the first when that is empty.
class BehaviorFsmObject : public OrlimGame::BaseObject, public ITarvoFsm {
public:
    std::vector<Engine::Ref<BehaviorStateObject>> allState;
    std::string startStateName;

    IFsmState* Current() const override { return _fsm ? _fsm->Current() : nullptr; }
    int StateCount() const override { return _fsm ? _fsm->StateCount() : 0; }
    void AddState(const std::string& stateName, IFsmState& state) override;
    /// Nothing when the named state is the current one.
    void Change(const std::string& stateName) override;
    void RemoveState(const std::string& stateName) override;
    IFsmState* GetState(const std::string& stateName) const override;
    bool Contains(const std::string& stateName) const override;
    void ShutDown() override;
    /// The empty text before the machine exists; nothing without a current state or when it is not a
    /// BehaviorStateObject; else the name of the current state's object.
    std::optional<std::string> CurrentName() const;

    static void Describe(Engine::TypeBuilder<BehaviorFsmObject>& type);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<TarvoFsm> _fsm;
};

} // namespace Quarrow
