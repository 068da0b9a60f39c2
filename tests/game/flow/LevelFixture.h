#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/EventCenter.h"
#include "framework/core/EventName.h"
#include "framework/core/loading/LoaderEngine.h"
#include "framework/core/screens/CameraFade.h"
#include "game/core/flow/LevelManager.h"
#include "tests/game/support/GameFixture.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace Quarrow::Testing {

/// The game's fixture with scenes that load as in the game: through the level manager, behind a fade without a
/// picture (it completes at once) whose requests are noted, with tweens running.
struct LevelFixture : GameFixture {
    Engine::Resources* resources = nullptr;
    Engine::SceneLoader* scenes = nullptr;
    Engine::TweenManager* tweens = nullptr;
    std::shared_ptr<LevelManager> levels = Engine::Make<LevelManager>();
    /// "dark" and "light", one per fade asked for.
    std::vector<std::string> fades;

    LevelFixture() {
        // Cameras are found through the renderer, which draws into a window of the dummy video driver.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        auto window = Engine::Window::Open(Engine::WindowOptions{}, error);
        EXPECT_TRUE(window) << error;
        app.AddService(std::make_shared<Engine::Renderer>(window));
        resources = app.FindService<Engine::Resources>();
        scenes = &app.AddService(std::make_shared<Engine::SceneLoader>(app.GetWorld(), *resources, app.Types()));
        tweens = &app.AddService(Engine::Make<Engine::TweenManager>());
        app.AddFrameStep(Engine::FramePhase::Platform, [this] {
            resources->FinishLoads();
            scenes->Step();
        });
        app.AddFrameStep(Engine::FramePhase::Animate, [this] { tweens->Update(app.GetTime()); });
        app.GetWorld().CreateScene("Boot");
        OrlimGame::Visitor::SetLoader(std::make_shared<OrlimGame::LoaderEngine>());
        OrlimGame::Visitor::SetCameraFade(Engine::Make<OrlimGame::CameraFade>());
        OrlimGame::Visitor::SetLevel(levels);
        OrlimGame::Visitor::EventCenter().AddListener(OrlimGame::EventName::ChangeFade,
                                                      OrlimGame::EventHandle<float, bool>([this](float, bool toLight) {
                                                          fades.push_back(toLight ? "light" : "dark");
                                                      }));
    }

    /// Scenes of the pack, each with a main camera and whatever else its text gives, and listed at once.
    void Scenes(const std::vector<std::pair<std::string, std::string>>& scenesAndRoots) {
        for (const auto& [name, roots] : scenesAndRoots) {
            Pack("Scenes/" + name + ".scene.yaml", "- name: Main Camera\n  tag: MainCamera\n  components:\n"
                                                   "    - Camera: {orthographicSize: 5}\n" +
                                                       roots);
        }
        resources->AddFolder(root / "pack");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            resources->WaitForBackground();
            app.Frame(0.1f);
        }
    }
    std::string ActiveScene() { return app.GetWorld().ActiveScene()->Name(); }
};

} // namespace Quarrow::Testing
