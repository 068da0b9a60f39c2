#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/TaskScheduler.h"
#include "engine/scene/Script.h"

namespace OrlimGame {

/// The frame hub: a scene object of its own, "_DriverManager_", kept across scene loads, through which objects that
/// are not scene scripts are called every frame, after every frame and on every physics step, and run routines.
class DriverManager : public Engine::Script {
public:
    using Action = Engine::Delegate<void()>;

    /// The hub, made on first use; nothing while no application runs, and nothing once the hub was destroyed.
    static Engine::Ref<DriverManager> Instance();

    void AddFrameUpdate(Action action) { updateHandle.Add(std::move(action)); }
    void RemoveFrameUpdate(const Action& action) { updateHandle.Remove(action); }
    void AddLateUpdate(Action action) { lateUpdateHandle.Add(std::move(action)); }
    void RemoveLateUpdate(const Action& action) { lateUpdateHandle.Remove(action); }
    void AddFixedUpdate(Action action) { fixedUpdateHandle.Add(std::move(action)); }
    void RemoveFixedUpdate(const Action& action) { fixedUpdateHandle.Remove(action); }

    /// Starts the routine on the hub's object; an empty routine starts nothing and gives an empty handle.
    Engine::Routine StartOneRoutine(Engine::Task<> routine);
    /// Stops a routine started here; an empty handle is ignored.
    void StopOneRoutine(const Engine::Routine& routine);

    // Chains: calls made while one runs take effect from its next call.
    Engine::Chain<> updateHandle;
    Engine::Chain<> lateUpdateHandle;
    Engine::Chain<> fixedUpdateHandle;

    static constexpr const char* objectName = "_DriverManager_";

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;
};

} // namespace OrlimGame
