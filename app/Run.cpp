#include "Run.h"

#include "Types.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

#include <unistd.h>

namespace Quarrow {

using namespace Engine;

std::string ShippedPack() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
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
    auto opened = DataFolder::Open(options.dataDir);
    if (!opened.folder) {
        return opened.error;
    }
    dataFolder = std::make_unique<DataFolder>(std::move(*opened.folder));

    app = std::make_unique<Application>();
    app->GetLogger().SetMinimum(options.verbose ? LogLevel::Info : LogLevel::Warning);
    auto& resources = app->AddService(std::make_shared<Resources>());
    resources.AddFolder(pack);
    for (const auto& folder : options.resources) {
        resources.AddFolder(folder);
    }
    app->AddService(std::make_shared<Preferences>(dataFolder->Path()));
    auto& input = app->AddService(std::make_shared<Input>());
    auto& tweens = app->AddService(Make<TweenManager>());
    RegisterTypes(*app);
    RegisterTemplateLoader(resources, app->Types(), app->GetWorld());
    auto& scenes = app->AddService(std::make_shared<SceneLoader>(app->GetWorld(), resources, app->Types()));

    app->AddFrameStep(FramePhase::Platform, [&resources, &scenes] {
        resources.FinishLoads();
        scenes.Step();
    });
    app->AddFrameStep(FramePhase::Fixed, [&input] { input.AfterFixedStep(); });
    app->AddFrameStep(FramePhase::Animate, [this, &tweens] { tweens.Update(app->GetTime()); });
    app->onShutdown += [this] { SavePreferences(); };
    app->onPause += [this](bool paused) {
        if (paused) {
            SavePreferences();
        }
    };

    if (!scenes.Exists(options.scene)) {
        app.reset();
        dataFolder.reset();
        return "there is no scene \"" + options.scene + "\"";
    }
    scenes.Load(options.scene);
    return {};
}

Input& Run::GetInput() {
    return app->Service<Input>();
}

SceneLoader& Run::Scenes() {
    return app->Service<SceneLoader>();
}

void Run::Frame(float seconds) {
    app->Service<Input>().BeginFrame();
    app->Frame(seconds);
}

bool Run::Finished() const {
    return !app || app->QuitRequested() || (options.frames && app->FrameCount() >= *options.frames);
}

void Run::SavePreferences() {
    if (!app) {
        return;
    }
    if (auto result = app->Service<Preferences>().Save(); !result) {
        Log::Error("the preferences could not be saved: {}", result.Reason());
    }
}

void Run::Close() {
    if (closed || !app) {
        return;
    }
    closed = true;
    app->Shutdown();
    app.reset();
    dataFolder.reset();
}

} // namespace Quarrow
