#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"
#include "framework/interaction/triggers/TriggerObject.h"
#include "game/core/states/Fsm.h"

#include <memory>
#include <vector>

namespace Quarrow {

/// A state of the type-keyed machine as a scene component; its hooks do nothing here.
class FsmStateObject : public OrlimGame::BaseObject, public IFsmState {
public:
    void OnInit() override {}
    void OnEnter() override {}
    void OnLeave() override {}
    void OnShutDown() override {}

    static void Describe(Engine::TypeBuilder<FsmStateObject>& type);
};

/// A state whose hooks turn trigger lists on.
class BaseFsmStateObject : public FsmStateObject {
public:
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> onEnterTriggers;
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> onLeaveTriggers;
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> onInitTriggers;
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> onShutDownTriggers;

    void OnInit() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnShutDown() override;

    static void Describe(Engine::TypeBuilder<BaseFsmStateObject>& type);
};

/// A type-keyed machine of a scene: its states are components listed in `fsmStates`, each of its own class, added
/// at wake; the first is entered on the first frame, and the machine shuts down when the component is destroyed.
class FsmObject : public OrlimGame::BaseObject, public IFsm {
public:
    using IFsm::AddState;
    using IFsm::Change;
    using IFsm::Contains;
    using IFsm::GetState;
    using IFsm::RemoveState;

    std::vector<Engine::Ref<FsmStateObject>> fsmStates;

    IFsmState* Current() const override { return _fsm->Current(); }
    int StateCount() const override { return _fsm->StateCount(); }
    void AddState(IFsmState& state) override { _fsm->AddState(state); }
    void Change(FsmType type) override { _fsm->Change(type); }
    void RemoveState(FsmType type) override { _fsm->RemoveState(type); }
    IFsmState* GetState(FsmType type) const override { return _fsm->GetState(type); }
    bool Contains(std::type_index type) const override { return _fsm->Contains(type); }
    void ShutDown() override { _fsm->ShutDown(); }
    std::type_index MachineType() const override { return _fsm->MachineType(); }

    static void Describe(Engine::TypeBuilder<FsmObject>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Fsm<>> _fsm = Engine::Make<Fsm<>>();
};

} // namespace Quarrow
