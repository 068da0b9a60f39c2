#pragma once

#include "Options.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Application;
class DataFolder;
class Preferences;
class Resources;
class SceneLoader;
class Input;
class Renderer;
class Window;
} // namespace Engine

namespace Quarrow {

/// One run of the game: the data folder held, the pack laid out, the types registered, the first scene asked for.
/// The game and the driver both drive it a frame at a time.
class Run {
public:
    explicit Run(Options options);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// Describes more types after the game's own, before the first scene loads: for tests' fixtures.
    void SetExtraTypes(std::function<void(Engine::Application&)> registration) { extraTypes = std::move(registration); }
    /// Sets everything up; on failure returns one line that says why, having written nothing.
    std::string Open();
    Engine::Application& App() { return *app; }
    Engine::Input& GetInput();
    Engine::SceneLoader& Scenes();
    Engine::Renderer& GetRenderer();
    const Options& GetOptions() const { return options; }

    void Frame(float seconds);
    bool Finished() const;
    /// Saves preferences: on pause and at quit.
    void SavePreferences();
    /// Quits: the scenes unload with their hooks, then the services end.
    void Close();

private:
    Options options;
    std::function<void(Engine::Application&)> extraTypes;
    std::shared_ptr<Engine::Window> window;
    // Shared with the application, whose services find the folder through it; the lock lasts until both let go.
    std::shared_ptr<Engine::DataFolder> dataFolder;
    std::unique_ptr<Engine::Application> app;
    bool closed = false;
    bool firstFrameReported = false;
};

/// The folder of the shipped pack: beside the program, or where the build put it.
std::string ShippedPack();

} // namespace Quarrow
