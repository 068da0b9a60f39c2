/*
 * Sets up the engine for interface tests without opening a window or adding a renderer. The
 * constructor registers types, adds the services and builds a scene with a canvas; a test then
 * puts its windows on the window layer, steps time with Frames, and reads Order and the kept log
 * lines.
 */
#pragma once

#include "engine/AllTypes.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceTypes.h"
#include "engine/ui/RectTransform.h"
#include "services/compliance/ui/ComplianceTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ComplianceTesting {

/// A run with the pack of tests/fixtures/compliance on a screen of `screen` design pixels, an overlay canvas and a
/// window layer on it; it keeps the log's warnings and errors.
class KitRun {
public:
    explicit KitRun(glm::vec2 screen = {3840, 2160},
                    const std::function<void(Engine::TypeRegistry&)>& moreTypes = nullptr) {
        Engine::RegisterAllTypes(app.Types());
        OrlimGame::AntiAddiction::RegisterComplianceTypes(app.Types());
        // Calling an empty std::function throws, and the default argument makes one.
        if (moreTypes) {
            moreTypes(app.Types());
        }
        // Whatever reaches the listener at a level other than Error counts as a warning, so an
        // empty `warnings` rules out lesser messages too.
        app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
            (level == Engine::LogLevel::Error ? errors : warnings).emplace_back(text);
        });
        resources = &app.AddService(std::make_shared<Engine::Resources>());
        resources->AddFolder(QUARROW_FIXTURES "/compliance");
        Engine::RegisterTemplateLoader(*resources, app.Types(), app.GetWorld());
        app.AddService(std::make_shared<Engine::SceneLoader>(app.GetWorld(), *resources, app.Types()));
        input = &app.AddService(std::make_shared<Engine::Input>());
        Engine::AddPointerSystem(app, *input);
        Engine::AddInterface(app, screen);
        app.GetWorld().CreateScene("Test");
        canvas = app.GetWorld().CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        windowLayer = app.GetWorld().CreateObject("Windows");
        windowLayer->SetParent(canvas, false);
        windowLayer->AddComponent<Engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    }
    // The listener writes to `errors` and `warnings`, which are declared after `app` and so
    // destroyed before it. Shutting down here lets messages logged on the way out still find them
    // alive.
    ~KitRun() { app.Shutdown(); }

    void Frames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            app.Frame(seconds);
            // Ends the input's frame only after the application has run its own, so that the frame
            // still sees that input.
            input->EndFrame();
        }
    }
    /// The names of the window layer's children, bottom first.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& child : windowLayer->Children()) {
            // An inactive child keeps its place and gets a mark, so Login becomes "Login (off)"
            // and one comparison covers both order and visibility.
            names.push_back(child->Name() + (child->ActiveSelf() ? "" : " (off)"));
        }
        return names;
    }

    Engine::Application app;
    Engine::Resources* resources = nullptr;
    Engine::Input* input = nullptr;
    Engine::Ref<Engine::SceneObject> canvas, windowLayer;
    std::vector<std::string> errors, warnings;
};

} // namespace ComplianceTesting
