#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class World;

/// The stages of a frame, in order. Subsystems hook into them; the application runs them.
enum class FramePhase {
    Platform,   // platform events, finished requests and loads
    Early,      // early continuations
    Starts,     // pending first-frame steps
    Fixed,      // each fixed physics step
    Pointer,    // pointer events
    Update,     // per-frame steps
    Animate,    // routines, timed calls, tasks, tweens, trees, skeletons
    LateUpdate, // after-frame steps
    Layout,     // interface layout
    Destroy,    // deferred destruction
    Draw,       // drawing, then end-of-frame routines
    Count
};

/// Everything of one run: its clocks, random numbers, types, tasks, scenes and services. There is no other state;
/// a second application can start once the first has gone.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The running application, or null between runs.
    static Application* Current();

    Logger& GetLogger() { return logger; }
    Time& GetTime() { return time; }
    Random& GetRandom() { return random; }
    TypeRegistry& Types() { return types; }
    TaskScheduler& Scheduler() { return scheduler; }
    World& GetWorld() { return *world; }

    /// Runs `step` at `phase` of every frame, after the steps added earlier to that phase.
    void AddFrameStep(FramePhase phase, std::function<void()> step);
    /// Runs one frame that lasted `seconds`.
    void Frame(float seconds);
    int64_t FrameCount() const { return time.FrameCount(); }

    /// Notices from the platform, which tests and the driver may also inject.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyLowMemory();
    bool Paused() const { return paused; }
    Chain<bool> onPause;
    Chain<bool> onFocus;
    Chain<> onLowMemory;
    /// At the end of a run, while the scenes are still there.
    Chain<> onQuit;
    /// At the end of a run, after the scenes have unloaded and before the services end.
    Chain<> onShutdown;

    /// Quit is a request: the frame goes on, and the run ends after it.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// Unloads the scenes with their hooks, then ends the services. Called once the loop has stopped.
    void Shutdown();

    /// Services owned by the application and reached by type; they end in the reverse of their order of adding.
    template <typename T>
    T& AddService(std::shared_ptr<T> service) {
        T& reference = *service;
        services.push_back({typeid(T), std::move(service)});
        return reference;
    }
    template <typename T>
    T* FindService() const {
        for (const auto& entry : services) {
            if (entry.type == typeid(T)) {
                return static_cast<T*>(entry.service.get());
            }
        }
        return nullptr;
    }
    template <typename T>
    T& Service() const {
        if (T* found = FindService<T>()) {
            return *found;
        }
        throw std::logic_error(std::string("no service of type ") + typeid(T).name());
    }

private:
    struct ServiceEntry {
        std::type_index type;
        std::shared_ptr<void> service;
    };

    void RunPhase(FramePhase phase);

    Logger logger;
    Logger::Scope loggerScope{logger};
    Time time;
    Random random;
    TypeRegistry types;
    TaskScheduler scheduler{time};
    std::unique_ptr<World> world;
    std::vector<std::function<void()>> phases[static_cast<int>(FramePhase::Count)];
    std::vector<ServiceEntry> services;
    bool quitRequested = false;
    bool paused = false;
    bool shutDown = false;
};

/// The running application's service of type T.
template <typename T>
T& Service() {
    Application* application = Application::Current();
    if (!application) {
        throw std::logic_error("no application is running");
    }
    return application->Service<T>();
}

} // namespace Engine
