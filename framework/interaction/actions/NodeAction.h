#pragma once

#include "engine/core/Task.h"
#include "engine/core/TaskScheduler.h"
#include "framework/core/EventDispatcher.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace OrlimGame {

/// A unit of asynchronous work with one outcome: started, perhaps reporting progress, then completed ("COMPLETE") or
/// failed ("FAIL" with a reason), after which it is disposed. Made with Engine::Make and held by whatever will call it
/// next: its own delays keep it alive while they wait.
class NodeAction : public EventDispatcher {
public:
    /// Ignored while busy.
    void Start();
    /// Disposes without an outcome or an event.
    void Stop() { Dispose(); }
    void Finish() { FinishCallBack(); }
    void Fail(const std::string& reason) { FailCallBack(reason); }
    /// Once per action: stops its delays, then runs OnDisposeHandle.
    void Dispose();

    bool IsFinished() const { return isFinished; }
    bool IsComplete() const { return isFinished; }
    bool IsFail() const { return isFail; }
    bool IsBusy() const { return isBusy; }
    bool IsDisposed() const { return isDisposed; }
    float Progress() const { return progress; }

    /// Runs `handle` after `delay` seconds of game time; returns the delay's id, from 1 up.
    int Delay(float delay, std::function<void()> handle);
    void CancelDelay(int id);
    void StopAllDelay();

protected:
    void FinishCallBack();
    void FailCallBack(const std::string& reason);
    /// Posts "PROGRESS" when the value changed.
    void ProgressCallBack(float value);

    virtual void OnReadyHandle() {}
    virtual void OnFinishHandle() {}
    virtual void OnFailHandle() {}
    virtual void OnDisposeHandle() {}
    virtual void OnStartImplement() = 0;

private:
    Engine::Task<> Wait(int id, float delay, std::function<void()> handle);

    bool isFail = false;
    float progress = 0;
    bool isBusy = false;
    bool isDisposed = false;
    int counter = 0;
    std::optional<std::map<int, Engine::Routine>> cacheRoutines;
    bool isFinished = false;
};

} // namespace OrlimGame
