#pragma once

#include "engine/core/Application.h"
#include "engine/debug/DebugGui.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace Engine::Testing {

/// A little inside the first item of a window at `rect`: below the title bar (a line of text and its padding) and
/// the window's padding.
inline glm::vec2 FirstItem(const glm::vec4& rect) {
    return {rect.x + 8 + 10, rect.y + DebugGui::fontPixels + 6 + 8 + 10};
}

/// A run with a window under SDL's dummy video driver (unless the environment names another), the input, a
/// renderer drawing each frame, a camera that clears to blue and the debug GUI, whose panel is `panel`.
class GuiTest : public ::testing::Test {
protected:
    virtual glm::ivec2 WindowSize() const { return {1280, 720}; }

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        WindowOptions options;
        options.size = WindowSize();
        window = Window::Open(options, error);
        ASSERT_TRUE(window) << error;
        auto& renderer = app.AddService(std::make_shared<Renderer>(window));
        auto& input = app.AddService(std::make_shared<Input>());
        auto& gui = AddDebugGui(app, input, renderer);
        app.AddFrameStep(FramePhase::Draw, [&renderer] { renderer.DrawFrame(); });
        gui.onGui += [this] {
            if (panel) {
                panel();
            }
        };
        auto camera = app.GetWorld().CreateObject("Camera")->AddComponent<Camera>();
        camera->SetClearColor({0, 0, 1, 1});
        app.GetLogger().AddListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
    }

    DebugGui& Gui() { return app.Service<DebugGui>(); }
    Input& Pointer() { return app.Service<Input>(); }
    Renderer& Drawing() { return app.Service<Renderer>(); }

    void Frame() {
        app.Frame(1.0f / 60);
        Pointer().EndFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    /// A point of the GUI (window pixels from the screen's top left) as the input takes it.
    glm::vec2 At(glm::vec2 guiPoint) {
        const glm::vec4 box = Drawing().Mapping().Box();
        return Drawing().Mapping().PixelsToScreen(glm::round(glm::vec2(box)) + guiPoint);
    }
    void Move(glm::vec2 guiPoint) { Pointer().PointerMoved(At(guiPoint)); }
    void Press(glm::vec2 guiPoint) { Pointer().ButtonDown(0, At(guiPoint)); }
    void Release(glm::vec2 guiPoint) { Pointer().ButtonUp(0, At(guiPoint)); }

    Application app;
    std::shared_ptr<Window> window;
    std::function<void()> panel;
    std::vector<std::string> errors;
};

} // namespace Engine::Testing
