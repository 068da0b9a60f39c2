/*
 * Runs a script's delayed and waiting work as tasks on its world's scheduler, in two lists with
 * different lifetimes. Each entry gives the scheduler a condition that holds the script weakly: a
 * routine needs the script switched on, a timed call only needs it not destroyed. Invoke looks a
 * method up by name and hands the call to InvokeLater, which wraps it in CallAfter. Finished
 * entries leave a list when the next one is started.
 */
#include "engine/scene/Script.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// One call that raises is logged and the calls go on.
void CallGuarded(const std::function<void()>& call, const std::string& label) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", label, error.what());
    }
}

// The callable and label are taken by value because a coroutine keeps its parameters in its own
// frame, where they outlive the waits. With delay 2 and repeat 0.5 it waits 2, calls, then waits
// 0.5 before each further call; a repeat of 0 calls once.
Task<> CallAfter(float delay, float repeat, std::function<void()> call, std::string label) {
    co_await Delay(delay);
    CallGuarded(call, label);
    while (repeat > 0) {
        co_await Delay(repeat);
        CallGuarded(call, label);
    }
}

} // namespace

TaskScheduler& Script::Scheduler() const {
    return Owner().GetScene()->GetWorld().Scheduler();
}

bool Script::On() const {
    // Inside its wake the script is not yet enabled, but its object is on: routines may start there.
    auto owner = OwnerRef();
    return !IsDestroyed() && Enabled() && owner && owner->ActiveInHierarchy();
}

Routine Script::StartRoutine(Task<> task) {
    if (!On()) {
        Log::Warning("{}: a routine can't start while the script is off", Label());
        return {};
    }
    std::erase_if(routines, [](const Routine& routine) { return !routine.Running(); });
    std::weak_ptr<Object> self = weak_from_this();
    Routine routine = Scheduler().Start(
        std::move(task),
        [self] {
            auto script = std::static_pointer_cast<Script>(self.lock());
            return script && script->On();
        },
        Label());
    if (routine.Running()) {
        routines.push_back(routine);
    }
    return routine;
}

void Script::StopRoutine(const Routine& routine) {
    if (auto owner = OwnerRef(); owner && owner->GetScene()) {
        Scheduler().Stop(routine);
    }
}

void Script::StopAllRoutines() {
    // The list is emptied before the first stop, so changes to it during the stops can't disturb
    // this loop.
    auto all = std::move(routines);
    routines.clear();
    for (auto& routine : all) {
        StopRoutine(routine);
    }
}

// Timed calls are left alone here, which is why they go on while the script is disabled.
void Script::Stopped() {
    StopAllRoutines();
}

void Script::InvokeLater(const std::string& name, float delay, std::function<void()> call, float repeat) {
    if (IsDestroyed()) {
        return;
    }
    std::weak_ptr<Object> self = weak_from_this();
    std::erase_if(timedCalls, [](const TimedCall& timed) { return !timed.routine.Running(); });
    Routine routine = Scheduler().Start(
        CallAfter(delay, repeat, std::move(call), Label() + " calling " + name),
        [self] {
            auto script = self.lock();
            return script && !script->IsDestroyed();
        },
        Label() + " calling " + name);
    timedCalls.push_back({name, routine});
}

void Script::Invoke(const std::string& method, float delay, float repeat) {
    void* owner = this;
    // Looking the method up now reports an unknown name at once instead of when the delay is over.
    const MethodInfo* info = Type() ? Type()->FindMethod(method, owner) : nullptr;
    if (!info) {
        Log::Error("{}: no method \"{}\" to call", Label(), method);
        return;
    }
    std::weak_ptr<Object> self = weak_from_this();
    InvokeLater(
        method, delay,
        [self, info, owner] {
            // The description lives as long as the run; the script is pinned for the call.
            auto pinned = self.lock();
            // owner is a raw pointer, so it may only be used while pinned holds the script.
            if (pinned && !pinned->IsDestroyed()) {
                ReadContext context;
                info->call(owner, nullptr, context);
            }
        },
        repeat);
}

void Script::CancelInvoke(const std::string& name) {
    for (auto& timed : timedCalls) {
        if (timed.name == name) {
            Scheduler().Stop(timed.routine);
        }
    }
    std::erase_if(timedCalls, [&](const TimedCall& timed) { return timed.name == name; });
}

void Script::CancelInvoke() {
    for (auto& timed : timedCalls) {
        Scheduler().Stop(timed.routine);
    }
    timedCalls.clear();
}

bool Script::IsInvoking(const std::string& name) const {
    // Ended calls can linger in the list, so a matching name alone isn't enough.
    return std::any_of(timedCalls.begin(), timedCalls.end(),
                       [&](const TimedCall& timed) { return timed.name == name && timed.routine.Running(); });
}

void Script::Describe(TypeBuilder<Script>& type) {
    type.Base<Component>();
}

} // namespace Engine
