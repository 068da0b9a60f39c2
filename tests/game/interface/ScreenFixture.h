#pragma once

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/logic/OrlimComponent.h"
#include "tests/game/support/GameFixture.h"

#include <glm/vec2.hpp>

#include <string>

namespace Quarrow::Testing {

/// The game's application with its interface running headless: tweens, pointer events over an overlay canvas at the
/// design size, the view, window and top layers, and the screen services over them, after the stores' login. The
/// pack holds the backdrop and the fade; a test writes the templates of its screens.
struct ScreenFixture : GameFixture {
    Engine::Resources* resources = nullptr;
    Engine::TweenManager* tweens = nullptr;
    Engine::Input* input = nullptr;
    Engine::Ref<Engine::SceneObject> canvas, viewLayer, windowLayer, topLayer;

    ScreenFixture();
    /// A screen that logs an error fails its test, unless the test expected it and cleared the list.
    ~ScreenFixture() override { EXPECT_TRUE(errors.empty()) << errors.front(); }

    /// The pack looked over again, after new files were written into it.
    void Reindex() { resources->AddFolder(root / "pack"); }
    /// Frames of `seconds` of game time, waiting for background loads before each.
    void Frames(int count, float seconds = 1.0f / 30);
    /// Game time passes in frames of a thirtieth of a second.
    void Run(float seconds) { Frames(static_cast<int>(seconds * 30 + 0.5f)); }
    /// A press and release of the left button at a screen point.
    void Tap(glm::vec2 point);
    /// A click on the button of a screen's part, wherever it lies.
    void Click(const OrlimGame::OrlimComponent& screen, const std::string& path);
    /// The child at the path is switched on, and so are all above it.
    static bool Shown(const OrlimGame::OrlimComponent& screen, const std::string& path);

private:
    Engine::Ref<Engine::SceneObject> Layer(const std::string& name);
};

} // namespace Quarrow::Testing
