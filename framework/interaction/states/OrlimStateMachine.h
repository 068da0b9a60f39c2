#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"
#include "framework/interaction/states/BaseOrlimState.h"

#include <string>
#include <vector>

namespace OrlimGame {

/// Keeps one of an indexed table of state components current: a change leaves the old state and enters the new
/// one, and the current state is stepped with the machine's frames and physics steps.
class OrlimStateMachine : public BaseObject {
public:
    using StateChanged = Engine::Chain<>;
    using StateFinished = Engine::Chain<int>;

    /// For the authoring tool that builds states; nothing reads it at run time.
    struct SkeletonEditorData {
        std::string stateName;
        std::string anim;
        bool isLoop = false;
        bool useLazyAnim = false;
        bool createTriggerAction = false;
        bool createBindArea = false;
        bool autoBackState = false;
        int backState = 0;

        static void Describe(Engine::TypeBuilder<SkeletonEditorData>& type);
    };

    /// Authoring only: where the tool puts new state objects.
    Engine::Ref<Engine::SceneObject> stateParent;
    std::vector<Engine::Ref<BaseOrlimState>> totalStates;
    /// Entered on the machine's first frame; negative for none.
    int firstStateIndex = 0;
    StateChanged OnStateChanged;
    StateFinished OnStateFinished;
    Engine::Ref<Engine::Component> skeletonAnim;
    std::vector<SkeletonEditorData> editorDatas;

    const Engine::Ref<BaseOrlimState>& CurrentState() const { return currentState; }
    const Engine::Ref<BaseOrlimState>& LastState() const { return lastState; }

    void ChangeState(int index) { ChangeState(index, false); }
    /// Logs the machine's name, "找不到状态：" and the index when there is no such state.
    void ChangeState(int index, bool justUnlock);
    void ChangeState(const Engine::Ref<BaseOrlimState>& state, bool justUnlock);
    Engine::Ref<BaseOrlimState> GetState(int index) const;
    void SetToFirstState() { ChangeState(firstStateIndex, false); }
    /// Leaves the current state and keeps none; LastState is left as it was.
    void Exit();
    /// Raises OnStateFinished with the current index when `state` is current.
    void FinishState(const Engine::Ref<BaseOrlimState>& state);
    void Excute();
    void FixedExcute();
    int CurrentIndex() const { return IndexOf(currentState); }
    int LastIndex() const { return IndexOf(lastState); }
    bool EqualsCurrentState(const Engine::Ref<BaseOrlimState>& state) const;

    static void Describe(Engine::TypeBuilder<OrlimStateMachine>& type);

protected:
    void OnStart() override;
    void Update() override { Excute(); }
    void FixedUpdate() override { FixedExcute(); }

private:
    int IndexOf(const Engine::Ref<BaseOrlimState>& state) const;
    /// Leaves `state` when it is controllable and entered.
    static void Leave(BaseOrlimState& state);

    Engine::Ref<BaseOrlimState> currentState;
    Engine::Ref<BaseOrlimState> lastState;
    bool hadState = false;
};

} // namespace OrlimGame
