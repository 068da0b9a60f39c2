/*
 * Builds a running application for the screen tests and gives them tools to watch a screen's life.
 * The base test registers the types, starts the loading, tween, input and interface services and
 * makes a canvas with three layers, then publishes the framework's services through the static
 * accessors. Screens made through the helper load their template in the background, so tests have
 * to run frames before a scene object exists. A wrapper around any screen class writes its hooks
 * and events into the shared journal, whose order the tests compare. Logged errors are collected
 * and fail the test when it ends.
 */
#pragma once

#include "engine/AllTypes.h"
#include "engine/behaviour/BehaviourTypes.h"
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
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceTypes.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/EventName.h"
#include "framework/core/GameCenter.h"
#include "framework/core/Visitor.h"
#include "framework/core/loading/LoaderEngine.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/screens/IUIParam.h"
#include "framework/core/screens/OrlimWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace OrlimGame::Testing {

/// A parameter that carries a number, to see which show got which.
struct Number : IUIParam {
    explicit Number(int value) : value(value) {}
    int value;
};

/// Writes its hooks and its own events, prefixed with its name, to a shared journal.
template <typename Base>
class Journaled : public Base {
public:
    std::string name;
    // Null until Listen is called; the hooks write nothing until then. The journal belongs to the
    // test and has to outlive the screen's last event.
    std::vector<std::string>* journal = nullptr;
    // Gets one entry for each showing, with 0 for a showing without a number, so its size also
    // tells how often the screen was shown.
    std::vector<int> shownWith;

    void Listen(std::string label, std::vector<std::string>& to) {
        name = std::move(label);
        journal = &to;
        // These three events carry no argument. SHOW passes the parameter along and therefore
        // needs a handler of another type, added below.
        for (const char* event : {EventName::SHOWED, EventName::CLOSE, EventName::CLOSED}) {
            std::string text = name + " " + event;
            this->AddListener(event, EventHandle<>([this, text] { journal->push_back(text); }));
        }
        this->AddListener(EventName::SHOW, EventHandle<std::shared_ptr<IUIParam>>([this](std::shared_ptr<IUIParam>) {
                              journal->push_back(name + " SHOW");
                          }));
    }

protected:
    void OnShowing(const std::shared_ptr<IUIParam>& param) override {
        // Gives null both for a missing parameter and for one of another type.
        auto number = std::dynamic_pointer_cast<Number>(param);
        shownWith.push_back(number ? number->value : 0);
        Write("OnShowing");
    }
    void OnShowed() override { Write("OnShowed"); }
    void OnClosing() override { Write("OnClosing"); }
    void OnClosed() override { Write("OnClosed"); }
    void OnBack() override {
        Write("OnBack");
        // The base still has to act on the key; without this call the wrapper would change the
        // behaviour it is meant to observe.
        Base::OnBack();
    }

private:
    void Write(const char* hook) {
        if (journal) {
            journal->push_back(name + " " + hook);
        }
    }
};

/// A run with the pack of tests/fixtures/screens, the loader and logic services, tweens, pointer events over an
/// overlay canvas, and the view, window and top layers on it.
class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() {
        Engine::RegisterAllTypes(app.Types());
        RegisterFrameworkTypes(app.Types());
        // Attached before the services are set up, so that errors from the set-up itself are
        // caught. Every level other than Error ends up in `infos`.
        app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
            (level == Engine::LogLevel::Error ? errors : infos).emplace_back(text);
        });
        resources = &app.AddService(std::make_shared<Engine::Resources>());
        resources->AddFolder(QUARROW_FIXTURES "/screens");
        Engine::RegisterTemplateLoader(*resources, app.Types(), app.GetWorld());
        RegisterFrameworkLoaders(*resources, app.Types());
        scenes = &app.AddService(std::make_shared<Engine::SceneLoader>(app.GetWorld(), *resources, app.Types()));
        // Finished loads are taken in ahead of the scene loader's step, so the step can use them
        // within the same frame.
        app.AddFrameStep(Engine::FramePhase::Platform, [this] {
            resources->FinishLoads();
            scenes->Step();
        });
        tweens = &app.AddService(Engine::Make<Engine::TweenManager>());
        app.AddFrameStep(Engine::FramePhase::Animate, [this] { tweens->Update(app.GetTime()); });
        input = &app.AddService(std::make_shared<Engine::Input>());
        Engine::AddPointerSystem(app, *input);
        Engine::AddInterface(app, {3840, 2160});
        // A scene is made before the first object, which needs one to live in.
        app.GetWorld().CreateScene("Test");
        canvas = app.GetWorld().CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        viewLayer = Layer("Views");
        windowLayer = Layer("Windows");
        topLayer = Layer("Top");
        // These are static slots shared by all tests. Each fixture puts its own services in,
        // replacing those an earlier test left.
        Visitor::SetGameCenter(GameCenter::Create());
        Visitor::SetLoader(std::make_shared<LoaderEngine>());
        Visitor::SetLogic(std::make_shared<LogicManager>());
    }
    ~ScreensTest() override {
        // The message is built only if the check fails, so front() is not called on an empty list.
        // A test that provokes an error on purpose has to clear the list first.
        EXPECT_TRUE(errors.empty()) << errors.front();
        // The listener and the frame steps captured `this`, so the application is shut down while
        // the lists and pointers they use still exist.
        app.Shutdown();
    }

    Engine::Ref<Engine::SceneObject> Layer(const std::string& name) {
        auto layer = app.GetWorld().CreateObject(name);
        layer->SetParent(canvas, false);
        auto rect = layer->AddComponent<Engine::RectTransform>();
        // Anchors from corner to corner make the layer as large as the canvas.
        rect->SetAnchors({0, 0}, {1, 1});
        return layer;
    }
    /// A screen of type T whose template is still loading.
    template <typename T>
    std::shared_ptr<T> Screen(const std::string& path) {
        // The call returns the logic object alone, without a scene object; asking for Asset()
        // makes sense after some frames.
        return Visitor::Logic()->Instance<T>("UI/" + path, false, {});
    }
    /// Frames of `seconds`, waiting for background loads before each.
    void Frames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            // Without the wait, the number of frames until a template arrives would depend on the
            // machine.
            resources->WaitForBackground();
            app.Frame(seconds);
            // Ends the input's frame after the application has used it, so that a key press counts
            // as new in one frame.
            input->EndFrame();
        }
    }
    /// Long enough for loads and every half-second fade to end.
    void Settle() { Frames(40, 1.0f / 30); }
    // The screen must be loaded and its template must carry a CanvasGroup, since the result is
    // used without a check.
    static float Alpha(const OrlimComponent& logic) { return logic.GetComponent<Engine::CanvasGroup>()->Alpha(); }

    Engine::Application app;
    // The pointers below are set in the constructor and refer to services the application owns.
    Engine::Resources* resources = nullptr;
    Engine::SceneLoader* scenes = nullptr;
    Engine::TweenManager* tweens = nullptr;
    Engine::Input* input = nullptr;
    Engine::Ref<Engine::SceneObject> canvas, viewLayer, windowLayer, topLayer;
    std::vector<std::string> journal, errors, infos;
};

} // namespace OrlimGame::Testing
