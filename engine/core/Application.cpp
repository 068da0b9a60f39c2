/*
 * Holds the single running application and drives it from construction to shutdown. A frame first
 * advances the clock, then interleaves in a fixed order the steps registered per phase, the
 * scheduler's continuations and the world's own passes. Notices go to chains of handlers, with
 * ReportNotice given to log failures. Shutdown takes everything down in stages, and the destructor
 * calls it too.
 */
#include "engine/core/Application.h"

#include "engine/scene/World.h"

#include <stdexcept>

namespace Engine {
namespace {
// The handle on the running application: the run's state lives in the object, not here.
Application* current = nullptr;

void ReportNotice(const std::exception& error) {
    Log::Error("a handler of an application notice failed: {}", error.what());
}
} // namespace

Application::Application() {
    if (current) {
        throw std::logic_error("only one application may run at a time");
    }
    // Set before the world is built, so code run by the world's constructor already finds
    // Current().
    current = this;
    world = std::make_unique<World>(time, scheduler);
}

Application::~Application() {
    Shutdown();
    current = nullptr;
}

Application* Application::Current() {
    return current;
}

void Application::AddFrameStep(FramePhase phase, std::function<void()> step) {
    phases[static_cast<int>(phase)].push_back(std::move(step));
}

void Application::RunPhase(FramePhase phase) {
    // Steps are subsystems, added at start-up; one that raises loses that frame's step only.
    for (auto& step : phases[static_cast<int>(phase)]) {
        try {
            step();
        } catch (const std::exception& error) {
            Log::Error("frame step failed: {}", error.what());
        }
    }
}

void Application::Frame(float seconds) {
    time.BeginFrame(seconds);
    RunPhase(FramePhase::Platform);
    scheduler.Step(WaitPhase::Early);
    RunPhase(FramePhase::Early);
    world->RunStarts();
    RunPhase(FramePhase::Starts);
    // Runs as many times as the clock grants fixed steps, which may be none or several in one
    // frame.
    while (time.TakeFixedStep()) {
        world->RunFixedUpdates();
        RunPhase(FramePhase::Fixed);
        scheduler.Step(WaitPhase::Fixed);
    }
    RunPhase(FramePhase::Pointer);
    world->RunUpdates();
    RunPhase(FramePhase::Update);
    scheduler.Step(WaitPhase::Frame);
    RunPhase(FramePhase::Animate);
    world->RunLateUpdates();
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::Layout);
    world->RunDestroys();
    RunPhase(FramePhase::Destroy);
    RunPhase(FramePhase::Draw);
    scheduler.Step(WaitPhase::EndOfFrame);
}

void Application::NotifyPause(bool value) {
    if (paused == value) {
        return;
    }
    paused = value;
    onPause.CallEach(ReportNotice, value);
}

void Application::NotifyFocus(bool focused) {
    onFocus.CallEach(ReportNotice, focused);
}

void Application::NotifyLowMemory() {
    onLowMemory.CallEach(ReportNotice);
}

void Application::Shutdown() {
    if (shutDown) {
        return;
    }
    // Set before any handler runs, so a handler that calls Shutdown, or the destructor later,
    // returns at once.
    shutDown = true;
    onQuit.CallEach(ReportNotice);
    world->Clear();
    scheduler.Clear();
    onShutdown.CallEach(ReportNotice);
    for (auto& phase : phases) {
        phase.clear();
    }
    while (!services.empty()) {
        // The entry leaves the list before its service is released, so a destructor that looks up
        // services finds only those added earlier.
        auto last = std::move(services.back().service);
        services.pop_back();
        last.reset();
    }
}

} // namespace Engine
