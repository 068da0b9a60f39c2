#include "framework/interaction/actions/NodeAction.h"

#include "engine/core/Log.h"
#include "framework/core/DriverManager.h"
#include "framework/core/EventName.h"

namespace OrlimGame {

void NodeAction::Start() {
    if (isBusy) {
        return;
    }
    isFail = false;
    isFinished = false;
    progress = 0;
    isBusy = true;
    OnReadyHandle();
    OnStartImplement();
}

void NodeAction::FinishCallBack() {
    // A listener may drop the last holder of this action.
    auto pin = shared_from_this();
    isFinished = true;
    progress = 1;
    OnFinishHandle();
    Dispose();
    DispatchEvent(EventName::COMPLETE);
}

void NodeAction::FailCallBack(const std::string& reason) {
    auto pin = shared_from_this();
    isFail = true;
    OnFailHandle();
    Dispose();
    DispatchEvent(EventName::FAIL, reason);
}

void NodeAction::ProgressCallBack(float value) {
    if (value != progress) {
        progress = value;
        DispatchEvent(EventName::PROGRESS, value);
    }
}

void NodeAction::Dispose() {
    if (isDisposed) {
        return;
    }
    isBusy = false;
    isDisposed = true;
    StopAllDelay();
    cacheRoutines.reset();
    OnDisposeHandle();
}

Engine::Task<> NodeAction::Wait(int id, float delay, std::function<void()> handle) {
    co_await Engine::Delay(delay);
    if (cacheRoutines) {
        cacheRoutines->erase(id);
    }
    if (handle) {
        handle();
    }
}

int NodeAction::Delay(float delay, std::function<void()> handle) {
    const int id = ++counter;
    auto hub = DriverManager::Instance();
    if (!hub) {
        Engine::Log::Warning("a delay was asked for while the frame hub is gone; it will not run");
        return id;
    }
    Engine::Routine routine = hub->StartOneRoutine(Wait(id, delay, std::move(handle)));
    if (!cacheRoutines) {
        cacheRoutines.emplace();
    }
    if (routine.Running()) {
        (*cacheRoutines)[id] = routine;
    }
    return id;
}

void NodeAction::CancelDelay(int id) {
    if (!cacheRoutines) {
        return;
    }
    auto found = cacheRoutines->find(id);
    if (found == cacheRoutines->end()) {
        return;
    }
    Engine::Routine routine = found->second;
    cacheRoutines->erase(found);
    if (auto hub = DriverManager::Instance()) {
        hub->StopOneRoutine(routine);
    }
}

void NodeAction::StopAllDelay() {
    if (!cacheRoutines) {
        return;
    }
    auto routines = std::move(*cacheRoutines);
    cacheRoutines->clear();
    if (auto hub = DriverManager::Instance()) {
        for (auto& [id, routine] : routines) {
            hub->StopOneRoutine(routine);
        }
    }
}

} // namespace OrlimGame
