/*
 * Drives chains of coroutines from a list kept in start order. A wait writes its terms into the
 * chain's TaskRoot; Settle turns them into a frame number and a wake time, and Step resumes the
 * chain once Due agrees. Resume ends in Settle, so a chain that finished, failed or was stopped
 * while running is disposed of there. Ended chains stay in the list, and in Count, until the
 * outermost Step or Clear removes them.
 */
#include "engine/core/TaskScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <limits>

namespace Engine {

namespace {

Detail::Wait Make(std::function<void(TaskRoot&)> configure) {
    return Detail::Wait{std::move(configure)};
}

// The error must not be null, which can't be rethrown; Settle checks that first.
std::string Reason(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

} // namespace

Detail::Wait Delay(double seconds) {
    return Make([seconds](TaskRoot& root) { root.delay = seconds; });
}

Detail::Wait DelayUnscaled(double seconds) {
    return Make([seconds](TaskRoot& root) {
        root.delay = seconds;
        root.unscaled = true;
    });
}

Detail::Wait NextFrame() {
    // Makes the wake time minus infinity, so only the frame check in Due holds the chain back.
    return Make([](TaskRoot& root) { root.delay = -std::numeric_limits<double>::infinity(); });
}

Detail::Wait NextFixedStep() {
    return Make([](TaskRoot& root) { root.phase = WaitPhase::Fixed; });
}

Detail::Wait EndOfFrame() {
    return Make([](TaskRoot& root) { root.phase = WaitPhase::EndOfFrame; });
}

Detail::Wait WaitUntil(std::function<bool()> condition) {
    return Make([condition = std::move(condition)](TaskRoot& root) { root.until = condition; });
}

TaskScheduler::~TaskScheduler() {
    Clear();
}

Routine TaskScheduler::Start(Task<> task, std::function<bool()> hostOn, std::string label) {
    if (!task) {
        return {};
    }
    auto root = std::make_shared<TaskRoot>();
    auto handle = task.Release();
    // Set before the first resume: waits reach the root through the promise, and awaited tasks
    // take it over from their caller.
    handle.promise().root = root;
    root->top = handle;
    root->leaf = handle;
    root->hostOn = std::move(hostOn);
    root->label = std::move(label);
    root->order = nextOrder++;
    roots.push_back(root);
    Resume(root);
    return Routine(root);
}

void TaskScheduler::Stop(const Routine& routine) {
    auto root = routine.State();
    if (!root || root->finished || root->cancelled) {
        return;
    }
    root->cancelled = true;
    // A running frame can't be destroyed under its own code, so it is only marked here and Settle
    // disposes of it once it suspends.
    if (!root->running) {
        Dispose(*root);
    }
}

void TaskScheduler::Resume(const std::shared_ptr<TaskRoot>& root) {
    root->waiting = false;
    // A wait sets the phase only when it is not Frame, so without this a Delay after NextFixedStep
    // would still wait for the fixed phase.
    root->phase = WaitPhase::Frame;
    {
        root->running = true;
        struct Reset {
            TaskRoot& root;
            ~Reset() { root.running = false; }
        } reset{*root};
        root->leaf.resume();
    }
    Settle(root);
}

void TaskScheduler::Settle(const std::shared_ptr<TaskRoot>& root) {
    if (root->finished && root->error) {
        Log::Error("{}: {}", root->label.empty() ? std::string("a task") : root->label, Reason(root->error));
        root->error = nullptr;
    }
    if (root->finished || root->cancelled) {
        root->cancelled = true;
        Dispose(*root);
        return;
    }
    if (root->fresh) {
        root->fresh = false;
        root->frameRegistered = time.FrameCount();
        // Counted from the moment the chain suspended, on the clock the wait chose: a Delay(2)
        // made at 10 s wakes at 12 s.
        root->wakeAt = (root->unscaled ? time.UnscaledNow() : time.Now()) + root->delay;
    }
}

bool TaskScheduler::Due(const TaskRoot& root, WaitPhase phase) const {
    if (!root.waiting || root.cancelled || root.phase != phase) {
        return false;
    }
    switch (phase) {
    case WaitPhase::Early: return root.ready;
    case WaitPhase::EndOfFrame: return true;
    // These phases skip the frame check below, so a chain can take several fixed steps within one
    // frame.
    case WaitPhase::Fixed: return true;
    case WaitPhase::Frame: break;
    }
    // A wait made in frame 7 is first considered in frame 8, even with a delay of zero or a
    // condition that already holds.
    if (time.FrameCount() <= root.frameRegistered) {
        return false;
    }
    if (root.until) {
        return root.until();
    }
    return (root.unscaled ? time.UnscaledNow() : time.Now()) >= root.wakeAt;
}

void TaskScheduler::Step(WaitPhase phase) {
    const bool outer = !stepping;
    stepping = true;
    // Chains started during the pass are appended, so they keep their place in the start order.
    for (size_t i = 0; i < roots.size(); ++i) {
        // The copy keeps the root alive if the resumed code grows the list or clears it.
        std::shared_ptr<TaskRoot> root = roots[i];
        if (root->cancelled || root->finished || root->running) {
            continue;
        }
        // Asked in every phase, before Due, so a chain whose host is off ends even while its own
        // wait is far from over.
        if (root->hostOn && !root->hostOn()) {
            Stop(Routine(root));
            continue;
        }
        if (root->hasSubject) {
            auto subject = root->subject.lock();
            if (!subject || subject->IsDestroyed()) {
                Stop(Routine(root));
                continue;
            }
        }
        try {
            if (Due(*root, phase)) {
                Resume(root);
            }
        } catch (const std::exception& e) {
            // A condition that raises ends its chain only.
            Log::Error("{}: {}", root->label.empty() ? std::string("a task") : root->label, e.what());
            Stop(Routine(root));
        }
    }
    // A nested Step leaves the list whole, since erasing would shift the entries under the outer
    // pass's index.
    if (outer) {
        stepping = false;
        std::erase_if(roots, [](const auto& root) { return root->cancelled || root->finished; });
    }
}

// The frame's promise shares ownership of the root that points back to the frame; destroying the
// frame breaks that cycle. Emptying top first makes a repeated call do nothing, even one reached
// from a destructor inside the frame.
void TaskScheduler::Dispose(TaskRoot& root) {
    if (root.top) {
        // Destroying the outermost frame destroys the awaited tasks inside it, down to the one that waits.
        auto top = std::exchange(root.top, {});
        root.leaf = {};
        root.waiting = false;
        top.destroy();
    }
}

void TaskScheduler::Clear() {
    // Taken out first, so that code run by the destruction of a frame can change roots without
    // disturbing this loop.
    auto all = std::move(roots);
    roots.clear();
    for (auto& root : all) {
        root->cancelled = true;
        if (!root->running) {
            Dispose(*root);
        }
    }
}

} // namespace Engine
