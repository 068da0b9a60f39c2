#pragma once

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/EngineTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceTypes.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Engine::Testing {

/// A run with input, pointer events, fonts and the interface, and an overlay canvas at scale 1 over the design
/// screen (3840x2160), so that a canvas point is a screen point.
class InterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSceneTypes(app.Types());
        RegisterRenderTypes(app.Types());
        RegisterTextTypes(app.Types());
        RegisterInterfaceTypes(app.Types());
        AddPointerSystem(app, app.AddService(std::make_shared<Input>()));
        app.AddService(std::make_shared<Fonts>());
        AddInterface(app, {3840, 2160});
        app.GetLogger().AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
        BeforeCanvas();
        root = World().CreateObject("Canvas");
        canvas = root->AddComponent<Canvas>();
    }

    /// The scenes unload while the test's own members still live, since controls tell their listeners as they go.
    void TearDown() override { app.Shutdown(); }

    /// For services that must exist before the canvas is made, such as the renderer.
    virtual void BeforeCanvas() {}

    Engine::World& World() { return app.GetWorld(); }
    Input& Feed() { return app.Service<Input>(); }

    /// An object with a rect transform under `parent` (the canvas by default), its pivot at `position` from the
    /// middle of the parent.
    Ref<RectTransform> Rect(const std::string& name, glm::vec2 size, glm::vec2 position = glm::vec2(0),
                            Ref<SceneObject> parent = {}) {
        auto object = World().CreateObject(name);
        object->SetParent(parent ? parent : root, false);
        auto rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    template <typename T>
    Ref<T> Add(const Ref<RectTransform>& rect) {
        return rect->Owner().AddComponent<T>();
    }

    /// One frame, with the input that the platform would bring at its start.
    void Frame(const std::function<void(Input&)>& events = {}) {
        if (events) {
            events(Feed());
        }
        app.Frame(1.0f / 60);
        Feed().EndFrame();
    }
    void Press(glm::vec2 point) {
        Frame([&](Input& input) {
            input.PointerMoved(point);
            input.ButtonDown(0, point);
        });
    }
    void Move(glm::vec2 point) {
        Frame([&](Input& input) { input.PointerMoved(point); });
    }
    void Release(glm::vec2 point) {
        Frame([&](Input& input) {
            input.PointerMoved(point);
            input.ButtonUp(0, point);
        });
    }
    void Tap(glm::vec2 point) {
        Press(point);
        Release(point);
    }
    /// Presses at `from`, moves to `to` in steps and lets go there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 8) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            Move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        }
        Release(to);
    }
    /// The screen point at the middle of the screen, plus `offset`.
    static glm::vec2 At(glm::vec2 offset) { return glm::vec2(1920, 1080) + offset; }

    Application app;
    Ref<SceneObject> root;
    Ref<Canvas> canvas;
    std::vector<std::string> errors;
};

} // namespace Engine::Testing
