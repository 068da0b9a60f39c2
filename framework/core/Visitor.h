#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace Engine {
class Camera;
class Canvas;
class SceneObject;
} // namespace Engine

namespace OrlimGame {

class BaseLoaderEngine;
class DriverManager;
class EventCenter;
class LogicManager;
class MainThreadManager;
class GameCenter;
class OrlimSetting;

/// The registry through which every part of the framework and the game reaches the shared services. Its members
/// belong to the running application: launchers store services in it at start-up, and others are made on first
/// use and kept for the run. Accessors for classes of higher layers are declared here and defined there; a service
/// that a launcher stores lives in `RunState::Slot<T>()`, and its accessors are defined beside the service's class.
class Visitor {
public:
    Visitor() = delete;

    /// The global event center, made on first use.
    static OrlimGame::EventCenter& EventCenter();
    /// The frame hub; nothing while no application runs or once it was destroyed.
    static Engine::Ref<DriverManager> Driver();
    /// The runner of finished jobs' completions on the main thread.
    static Engine::Ref<MainThreadManager> MainThread();
    /// True once a launcher was made.
    static bool IsReady();
    static void SetIsReady(bool value);
    /// The framework's settings asset "OrlimSetting", loaded on first use and again once the one held was destroyed;
    /// nothing, logged on every call, while it is missing.
    static std::shared_ptr<OrlimSetting> Settings();

    static const std::shared_ptr<OrlimGame::GameCenter>& GameCenter();
    static void SetGameCenter(std::shared_ptr<OrlimGame::GameCenter> value);
    static const std::shared_ptr<LogicManager>& Logic();
    static void SetLogic(std::shared_ptr<LogicManager> value);
    static const std::shared_ptr<BaseLoaderEngine>& Loader();
    static void SetLoader(std::shared_ptr<BaseLoaderEngine> value);

    /// The scene's main camera, looked up again once the one held was destroyed (as by a scene load).
    static Engine::Ref<Engine::Camera> SceneCamera();
    /// The interface camera, the root canvas and the pop-up layer, stored by the game's launcher.
    static const Engine::Ref<Engine::Camera>& UICamera();
    static void SetUICamera(Engine::Ref<Engine::Camera> value);
    static const Engine::Ref<Engine::Canvas>& rootCanvas();
    static void SetRootCanvas(Engine::Ref<Engine::Canvas> value);
    static const Engine::Ref<Engine::SceneObject>& PopUiLayer();
    static void SetPopUiLayer(Engine::Ref<Engine::SceneObject> value);
};

} // namespace OrlimGame
