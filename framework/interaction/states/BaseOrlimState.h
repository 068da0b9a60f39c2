#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"

#include <vector>

namespace OrlimGame {

class OrlimStateMachine;

/// A state of a component state machine: entered, stepped each frame and physics step, and left by index. It is
/// entered only while Controllable, and left only if it is Controllable when it stops being current.
class BaseOrlimState : public BaseObject {
public:
    /// What the caller of a change says about the entry.
    struct StateProperty {
        bool justUnlock = false;
    };

    bool isEnter = false;
    bool hasEntered = false;
    Engine::Ref<OrlimStateMachine> stateMachine;
    StateProperty enterProperty;

    bool IsEnter() const { return isEnter; }
    bool HasEntered() const { return hasEntered; }
    const StateProperty& EnterProperty() const { return enterProperty; }
    const Engine::Ref<OrlimStateMachine>& CurrentStateMachine() const { return stateMachine; }
    /// Enabled, on an object whose own active flag is set, whatever its parents.
    virtual bool Controllable() const;
    virtual bool HasAction() const { return true; }

    void Internal_Enter(const Engine::Ref<OrlimStateMachine>& machine, StateProperty property);
    void Internal_Execute();
    void Internal_FixedExcute();
    void Internal_Exit();
    /// Tells the machine that this state is done, when it is the machine's current one.
    void FinishState();

    static void Describe(Engine::TypeBuilder<BaseOrlimState>& type);

protected:
    virtual void OnEnterHandle() {}
    virtual void OnUpdateHandle() {}
    virtual void OnFixedUpdateHandle() {}
    virtual void OnExitHandle() {}

    // Pass this state's life cycle on to sub-states, in list order, skipping empty entries.
    template <typename S>
    void DoStatesEnter(const std::vector<Engine::Ref<S>>& targets) {
        for (const auto& target : Copy(targets)) {
            target->Internal_Enter(stateMachine, enterProperty);
        }
    }
    template <typename S>
    void DoStatesExit(const std::vector<Engine::Ref<S>>& targets) {
        for (const auto& target : Copy(targets)) {
            target->Internal_Exit();
        }
    }
    template <typename S>
    void DoStatesUpdate(const std::vector<Engine::Ref<S>>& targets) {
        for (const auto& target : Copy(targets)) {
            target->Internal_Execute();
        }
    }
    template <typename S>
    void DoStatesFixedUpdate(const std::vector<Engine::Ref<S>>& targets) {
        for (const auto& target : Copy(targets)) {
            target->Internal_FixedExcute();
        }
    }

private:
    friend class OrlimStateMachine;

    /// The live entries; a copy, since a hook may change the list it was reached through.
    template <typename S>
    static std::vector<Engine::Ref<S>> Copy(const std::vector<Engine::Ref<S>>& targets) {
        std::vector<Engine::Ref<S>> live;
        for (const auto& target : targets) {
            if (target) {
                live.push_back(target);
            }
        }
        return live;
    }
};

} // namespace OrlimGame
