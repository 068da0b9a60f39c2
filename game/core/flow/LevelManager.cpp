/*
 * Changes scenes for the whole game: a request keeps its parameter, darkens the screen and then
 * starts a scene loader, whose completion or failure lightens the screen again. The kept parameter
 * and the running loader are the only state, and a newer request takes over both.
 */
#include "game/core/flow/LevelManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "framework/core/EventName.h"
#include "framework/core/Visitor.h"
#include "framework/core/loading/LoaderEngine.h"
#include "framework/core/loading/Loaders.h"
#include "framework/core/screens/CameraFade.h"
#include "game/core/flow/EventConst.h"
#include "game/core/utility/CameraExt.h"

namespace Quarrow {

using OrlimGame::EventHandle;
using OrlimGame::EventName;
using OrlimGame::Visitor;

bool LevelManager::HasScene(const std::string& sceneName) {
    if (sceneName.empty() || sceneName.find_first_of("/\\") != std::string::npos) {
        return false;
    }
    auto* application = Engine::Application::Current();
    auto* resources = application ? application->FindService<Engine::Resources>() : nullptr;
    if (!resources) {
        return false;
    }
    // The leading slash makes the suffix match whole names: "Level_P1" fits "Scenes/Level_P1" but
    // not "Scenes/OldLevel_P1". A scene at the top has no slash, hence the separate test for
    // equality.
    const std::string suffix = "/" + sceneName;
    for (const auto& [path, extension] : resources->List()) {
        if (extension == ".scene.yaml" && (path == sceneName || path.ends_with(suffix))) {
            return true;
        }
    }
    return false;
}

void LevelManager::OnLoadHandle(const std::string& sceneName, const OrlimGame::AnyValue& levelParam) {
    if (levelParam.has_value()) {
        // The pointer form of any_cast gives null instead of throwing, so a parameter of another
        // type clears what an earlier request kept.
        const auto* args = std::any_cast<LoadSceneArgs>(&levelParam);
        _args = args ? std::optional<LoadSceneArgs>(*args) : std::nullopt;
    }
    // The fade may hold the action for a while, so it refers to the manager weakly and does
    // nothing once the manager is gone. An instance not owned by a shared_ptr would give an empty
    // pointer here and never load.
    std::weak_ptr<Engine::Object> self = weak_from_this();
    auto begin = [self, sceneName] {
        if (auto pinned = std::static_pointer_cast<LevelManager>(self.lock())) {
            pinned->BeginLoad(sceneName);
        }
    };
    // A newer fade replaces this one's action, so that only the newest request begins its load.
    if (auto fade = Visitor::CameraFade()) {
        fade->LightToDark(FadeSeconds, begin);
    } else {
        begin();
    }
}

void LevelManager::OnBackToMenu() {
    if (auto loader = Visitor::Loader()) {
        loader->LoadScene("Empty", Engine::LoadMode::Single);
    }
}

void LevelManager::BeginLoad(const std::string& sceneName) {
    // The loader before is dropped first, so that its completion cannot use up the parameter kept
    // for this request.
    ForgetLoader();
    auto loader = Visitor::Loader();
    _sceneLoader = loader ? loader->LoadScene(sceneName, Engine::LoadMode::Single) : nullptr;
    if (_sceneLoader) {
        _sceneLoader->AddListener(EventName::COMPLETE, EventHandle<>::Bind(this, &LevelManager::OnLoadComplete));
        _sceneLoader->AddListener(EventName::FAIL, EventHandle<std::string>::Bind(this, &LevelManager::OnLoadFail));
    }
    DispatchEvent(EventConst::LoadLevelRequest);
}

void LevelManager::OnLoadComplete() {
    // The action may ask for the next load, which keeps its own parameter.
    std::optional<LoadSceneArgs> args = std::move(_args);
    // A moved-from optional still counts as filled, so it is emptied by hand, and before the
    // action runs: a reset afterwards would wipe the parameter of a load that the action asked
    // for.
    _args.reset();
    if (args && args->onLoadComplete) {
        args->onLoadComplete();
    }
    if (auto fade = Visitor::CameraFade()) {
        fade->DarkToLight(FadeSeconds);
    }
    if (auto camera = Visitor::SceneCamera()) {
        CameraExt::TweenOrthoSizeToDefault(camera, IsLToSLoad() ? LToSOrthoSize : OrthoSize, ZoomSeconds);
    }
}

void LevelManager::OnLoadFail(std::string reason) {
    Engine::Log::Info("关卡加载失败: {}", reason);
    // Otherwise the failed load's action would run after the next load that brings no parameter.
    _args.reset();
    // The scene before is still there: the screen must not stay dark over it.
    if (auto fade = Visitor::CameraFade()) {
        fade->DarkToLight(FadeSeconds);
    }
}

void LevelManager::ForgetLoader() {
    if (_sceneLoader) {
        // The listeners go before the stop, so that nothing the loader reports while stopping
        // reaches this manager.
        _sceneLoader->RemoveAllEvent();
        _sceneLoader->Stop();
        _sceneLoader.reset();
    }
}

} // namespace Quarrow
