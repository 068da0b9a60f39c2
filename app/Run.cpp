/*
 * Builds the game from its parts, steps it a frame at a time and takes it down. Open works in an
 * order that matters: the checks and the window, then the data folder, then the application with
 * its services, types and loaders, and last the first scene. The services meet in steps added to
 * the phases of the application's frame, and those steps hold references to services the
 * application keeps. Frame and the getters need an opened run, while Finished, SavePreferences and
 * Close also cope with one that has no application.
 */
#include "Run.h"

#include "Types.h"
#include "engine/audio/Audio.h"
#include "engine/audio/ClipLoader.h"
#include "engine/behaviour/BehaviourTrees.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/core/Application.h"
#include "engine/debug/DebugGui.h"
#include "engine/input/Input.h"
#include "engine/input/PlatformInput.h"
#include "engine/net/Http.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ProtectedStore.h"
#include "engine/render/FramePace.h"
#include "engine/render/PictureLoaders.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/skeleton/SkeletonTypes.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextInput.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Interface.h"
#include "framework/FrameworkTypes.h"
#include "game/GameTypes.h"
#include "services/online/ServicesTypes.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace Quarrow {

using namespace Engine;

std::string ShippedPack() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // A program at /opt/quarrow/bin/quarrow looks for /opt/quarrow/pack. The folder counts
        // only if it holds Scenes, so an unrelated one named pack is passed over for the path
        // built in.
        std::filesystem::path beside = program.parent_path().parent_path() / "pack";
        if (std::filesystem::is_directory(beside / "Scenes")) {
            return beside.string();
        }
    }
    return QUARROW_PACK_DIR;
}

Run::Run(Options given) : options(std::move(given)) {}

Run::~Run() {
    Close();
}

// An empty string means success. Each early return comes before app is made, so after a failure
// Finished is true and Close has nothing to do.
std::string Run::Open() {
    const std::filesystem::path pack = ShippedPack();
    if (!std::filesystem::is_directory(pack)) {
        return "the game's resources are missing: no folder " + pack.string();
    }
    for (const auto& folder : options.resources) {
        if (!std::filesystem::is_directory(folder)) {
            return "--resources: no folder " + folder.string();
        }
    }
    // The window comes first: without a display the run ends before anything is written.
    if (options.headless) {
        // SDL reads this when its video starts, so it must be set before the window opens; the 1
        // replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    WindowOptions windowOptions;
    windowOptions.size = {options.width, options.height};
    windowOptions.fullscreen = options.fullscreen;
    std::string windowError;
    window = Window::Open(windowOptions, windowError);
    if (!window) {
        return windowError;
    }
    {
        // Nothing is written for a run that can't start: the first scene is checked before the data folder.
        Resources probe;
        // The folders go in as they do below for the real service, the pack first and then each
        // --resources folder in turn, so this check and the later load look in the same places.
        probe.AddFolder(pack);
        for (const auto& folder : options.resources) {
            probe.AddFolder(folder);
        }
        if (!SceneLoader::Exists(probe, options.scene)) {
            window.reset();
            return "there is no scene \"" + options.scene + "\"";
        }
    }
    auto opened = DataFolder::Open(options.dataDir);
    if (!opened.folder) {
        return opened.error;
    }
    dataFolder = std::make_shared<DataFolder>(std::move(*opened.folder));

    app = std::make_unique<Application>();
    app->GetLogger().SetMinimum(options.verbose ? LogLevel::Info : LogLevel::Warning);
    auto& resources = app->AddService(std::make_shared<Resources>());
    resources.AddFolder(pack);
    for (const auto& folder : options.resources) {
        resources.AddFolder(folder);
    }
    // The service and this run share one folder object, which is why Close has to let go of both.
    app->AddService(dataFolder);
    app->AddService(std::make_shared<Preferences>(dataFolder->Path()));
    // Sound steps first in the frame, so that clips end by the clock before anything asks about them.
    auto& audio = app->AddService(
        std::make_shared<Audio>(app->GetTime(), options.headless ? AudioOutput::Memory : AudioOutput::SoundCard));
    app->AddFrameStep(FramePhase::Platform, [&audio] { audio.Step(); });
    auto& input = app->AddService(std::make_shared<Input>());
    AddPicking(*app, input);
    auto& tweens = app->AddService(Make<TweenManager>());
    RegisterTypes(*app);
    // The only place where extraTypes is read, so SetExtraTypes has no effect after Open.
    if (extraTypes) {
        extraTypes(*app);
    }
    RegisterTemplateLoader(resources, app->Types(), app->GetWorld());
    RegisterRenderLoaders(resources);
    RegisterAudioLoader(resources);
    RegisterSkeletonLoader(resources);
    OrlimGame::RegisterFrameworkLoaders(resources, app->Types());
    FennicGameService::RegisterServicesLoaders(resources, app->Types());
    RegisterGameLoaders(resources, app->Types());
    // The screen takes the window's first shape for the whole run: wider windows see more width, narrower ones
    // more height, around the design's 16:9.
    const glm::vec2 first = window->Size();
    // The height is held to at least 1, so a window that reports none doesn't divide by zero.
    const float aspect = first.x / std::max(1.0f, first.y);
    const glm::vec2 design = Renderer::designSize;
    // The larger of the two fits, so no part of the design is cut off. If the design were 1600 by
    // 900, a 2:1 window would get 1800 by 900 and a 4:3 one 1600 by 1200.
    const glm::vec2 screen =
        aspect >= design.x / design.y ? glm::vec2(design.y * aspect, design.y) : glm::vec2(design.x, design.x / aspect);
    auto& renderer = app->AddService(std::make_shared<Renderer>(window, screen));
    AddDebugGui(*app, input, renderer);
    app->AddService(std::make_shared<Fonts>());
    RegisterFontLoader(resources);
    auto& textInput = app->AddService(std::make_shared<TextInput>(TextInput::ForWindow(window, screen)));
    // After the pointer events, whose hit test it joins.
    AddInterface(*app, screen);
    // Set only now because it keeps references to the input, the renderer and the text input,
    // which must exist before an event can arrive.
    window->SetListener([this, &input, &renderer, &textInput](const PlatformEvent& event) {
        HandlePlatformEvent(event, input, *app, renderer.Mapping());
        textInput.Handle(event);
    });
    auto& scenes = app->AddService(std::make_shared<SceneLoader>(app->GetWorld(), resources, app->Types()));

    app->AddFrameStep(FramePhase::Platform, [this, &resources, &scenes] {
        // Events come first, then finished loads are taken in, and the scenes step last, so a
        // scene waiting for a resource can see it in the same frame.
        window->PumpEvents();
        resources.FinishLoads();
        scenes.Step();
    });
    AddHttp(*app);
    AddProtectedStore(*app);
    app->AddService(std::make_shared<AddressOpener>());
    auto& pace = app->AddService(std::make_shared<FramePace>());
    // Both hooks look the window up through this run when they are called, so the run must outlive
    // the calls; it can't be copied or moved away from them.
    pace.refreshRate = [this] { return window->RefreshRate(); };
    pace.onVSyncChanged = [this](bool on) { window->SetVSync(on); };
    app->AddFrameStep(FramePhase::Fixed, [&input] { input.AfterFixedStep(); });
    app->AddFrameStep(FramePhase::Animate, [this, &tweens] { tweens.Update(app->GetTime()); });
    auto& skeletons = app->AddService(std::make_shared<SkeletonAnimator>());
    app->AddFrameStep(FramePhase::Animate, [this, &skeletons] { skeletons.Step(app->GetTime().DeltaTime()); });
    auto& trees = app->AddService(std::make_shared<BehaviourTrees>());
    RegisterBehaviourTreeLoader(resources, app->Types());
    app->AddFrameStep(FramePhase::Animate, [&trees] { trees.Tick(); });
    app->AddFrameStep(FramePhase::Draw, [&renderer] { renderer.DrawFrame(); });
    // Saving needs app, so this hook has to run before Close resets the pointer.
    app->onShutdown += [this] { SavePreferences(); };
    app->onPause += [this](bool paused) {
        if (paused) {
            SavePreferences();
        }
    };

    FennicGameService::SetUpServices();
    // Last of all, since a scene may need any of the types, loaders and services set up above.
    scenes.Load(options.scene);
    return {};
}

// This getter and the two after it look their service up through app on each call, so they need a
// run that is open and not yet closed.
Input& Run::GetInput() {
    return app->Service<Input>();
}

Renderer& Run::GetRenderer() {
    return app->Service<Renderer>();
}

SceneLoader& Run::Scenes() {
    return app->Service<SceneLoader>();
}

void Run::Frame(float seconds) {
    app->Frame(seconds);
    // The input is told that the frame is over only after all the application's steps have had
    // their turn with it.
    app->Service<Input>().EndFrame();
    // Frames that drew nothing are passed over, and the flag keeps the line from being printed
    // twice.
    if (options.reportFirstFrame && !firstFrameReported && GetRenderer().LastFrame().drawn) {
        // Read just after the present, on the clock every process shares, so a driver can set it against the
        // moment it started this one.
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        // Seconds and nanoseconds become one number: 12 s and 345 ns print as 12000000345. The
        // flush gets it to a reader on a pipe at once.
        std::printf("first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
        std::fflush(stdout);
        firstFrameReported = true;
    }
}

bool Run::Finished() const {
    // With a limit of 3 the run ends once three frames are counted; with 0 it is finished before
    // the first. A run that never opened, or has closed, is finished too.
    return !app || app->QuitRequested() || (options.frames && app->FrameCount() >= *options.frames);
}

void Run::SavePreferences() {
    if (!app) {
        return;
    }
    // A failed save is logged and the run carries on, so neither a pause nor quitting is held up
    // by it.
    if (auto result = app->Service<Preferences>().Save(); !result) {
        Log::Error("the preferences could not be saved: {}", result.Reason());
    }
}

void Run::Close() {
    if (closed || !app) {
        return;
    }
    // Set before the shutdown, so a Close called from one of its hooks, or later by the
    // destructor, returns at once.
    closed = true;
    app->Shutdown();
    // The application goes before the folder and the window, because its services were given both
    // and may use them while they end.
    app.reset();
    dataFolder.reset();
    window.reset();
}

} // namespace Quarrow
