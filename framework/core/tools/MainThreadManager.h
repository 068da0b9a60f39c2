#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Script.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace OrlimGame {

/// A job whose completion must run on the main thread. Another thread may set `isFinish`, and nothing else.
class MainThreadDelegete {
public:
    explicit MainThreadDelegete(std::function<void()> finish = {}) : finishHandle(std::move(finish)) {}

    std::atomic<bool> isFinish{false};
    std::function<void()> finishHandle;

    /// Takes the completion out and runs it at once, on the calling thread.
    void Finished();
};

/// Runs, on the main thread, the completions of jobs that finished elsewhere: a scene object of its own,
/// "_MainThreadManager_", kept across scene loads, that checks its jobs every frame.
class MainThreadManager : public Engine::Script {
public:
    /// The manager, made on first use; nothing while no application runs.
    static Engine::Ref<MainThreadManager> Instance();
    static bool IsInit();
    /// The manager needs no setting up; calling this makes sure it exists through Instance().
    void Init() {}

    /// Lists the job unless it is listed already.
    void AddThread(const std::shared_ptr<MainThreadDelegete>& thread);
    /// Marks the job finished and lists it.
    void AddImmediatelyThread(const std::shared_ptr<MainThreadDelegete>& thread);
    /// Runs `handle` on the main thread in the next frame.
    void RunAction(std::function<void()> handle);
    void RemoveThread(const std::shared_ptr<MainThreadDelegete>& thread);

    /// In the order the jobs were added.
    std::vector<std::shared_ptr<MainThreadDelegete>> delegeteList;

    static constexpr const char* objectName = "_MainThreadManager_";

protected:
    void Awake() override;
    void Update() override;
};

} // namespace OrlimGame
