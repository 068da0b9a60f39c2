#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Engine {
class Camera;
class Canvas;
class SceneObject;
} // namespace Engine

namespace FennicGameService {
class CaptchaModule;
class EMailModule;
class NoticeModule;
class SensitiveModule;
class SSLVertification;
class TrackingPointModule;
class UserModule;
} // namespace FennicGameService

namespace Quarrow {
class AchievementListener;
class DialogueManager;
class FlowManager;
class GameController;
class MiniGameManager;
class NoteManager;
class PropManager;
} // namespace Quarrow

namespace OrlimGame {

class AdaptionModule;
class AudioSystem;
class BaseBackManager;
class BaseLevelManager;
class BaseLoaderEngine;
class BaseLoginFlow;
class CameraFade;
class DriverManager;
class EventCenter;
class FontModule;
class GameCenter;
class LocalizationManager;
class LogicManager;
class MainThreadManager;
class OrlimSetting;
class RichTagManager;
class SaveDataManager;
class SaveSlotManager;
class SocialManager;
class UserData;
class ViewManager;
class WindowManager;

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

    // The screens' services and the back key's mini-game hook, defined beside their classes.
    static const std::shared_ptr<ViewManager>& View();
    static void SetView(std::shared_ptr<ViewManager> value);
    static const std::shared_ptr<WindowManager>& Window();
    static void SetWindow(std::shared_ptr<WindowManager> value);
    static const std::shared_ptr<BaseBackManager>& Back();
    static void SetBack(std::shared_ptr<BaseBackManager> value);
    static const std::shared_ptr<OrlimGame::CameraFade>& CameraFade();
    static void SetCameraFade(std::shared_ptr<OrlimGame::CameraFade> value);
    /// The open mini-game panel's close action, which the back key runs once and clears; empty while none is open.
    static Engine::Delegate<void()> MiniGameRootClose();
    static void SetMiniGameRootClose(Engine::Delegate<void()> value);

    /// The adaptation of the root camera and canvas to the screen, stored by the launcher.
    static const std::shared_ptr<AdaptionModule>& Adaption();
    static void SetAdaption(std::shared_ptr<AdaptionModule> value);

    /// The save stores and the named slots, each made on first use; a setter replaces it, and after null the next
    /// read makes a fresh one.
    static const std::shared_ptr<SaveDataManager>& SaveData();
    static void SetSaveData(std::shared_ptr<SaveDataManager> value);
    static const std::shared_ptr<SaveSlotManager>& SaveSlot();
    static void SetSaveSlot(std::shared_ptr<SaveSlotManager> value);

    /// The level service, through which scenes change; stored by the launcher.
    static const std::shared_ptr<BaseLevelManager>& Level();
    static void SetLevel(std::shared_ptr<BaseLevelManager> value);

    // The online service modules, made together on first use of any of them and kept for the run; the services
    // layer defines these.
    static FennicGameService::UserModule& user();
    static FennicGameService::SensitiveModule& sensitive();
    static FennicGameService::SSLVertification& sslVertification();
    static FennicGameService::EMailModule& email();
    static FennicGameService::NoticeModule& notice();
    static FennicGameService::CaptchaModule& captchaModule();
    static FennicGameService::TrackingPointModule& trackingPoint();

    // The localization services, each made on first use and kept for the run; defined beside their classes.
    static LocalizationManager& Localization();
    static RichTagManager& RichTag();
    static OrlimGame::FontModule& FontModule();

    // The login step, stored by the launcher, and the achievement manager, made on first use and kept for the run;
    // defined beside their classes.
    static const std::shared_ptr<BaseLoginFlow>& LoginFlow();
    static void SetLoginFlow(std::shared_ptr<BaseLoginFlow> value);
    static SocialManager& Social();

    /// The player's preferences, made on first use and kept for the run; and the audio service, stored by the
    /// launcher. Defined beside their classes.
    static const std::shared_ptr<OrlimGame::UserData>& UserData();
    static void SetUserData(std::shared_ptr<OrlimGame::UserData> value);
    static const std::shared_ptr<AudioSystem>& Audio();
    static void SetAudio(std::shared_ptr<AudioSystem> value);

    // The game's own services; the game defines these beside their classes.
    /// The flow machine, made on first use; a setter shuts the one before down first.
    static Quarrow::FlowManager& Flow();
    static void SetFlow(std::shared_ptr<Quarrow::FlowManager> value);
    /// New games and continues, stored by the launcher.
    static const std::shared_ptr<Quarrow::GameController>& GameController();
    static void SetGameController(std::shared_ptr<Quarrow::GameController> value);
    /// The story flags, the props and the notes, each made on first use and kept for the run.
    static Quarrow::MiniGameManager& MiniGame();
    static Quarrow::PropManager& PropMgr();
    static Quarrow::NoteManager& Note();
    /// Turns picked puzzle pieces and unlocked achievements into pop-ups; made on first use, started by the launcher.
    static Quarrow::AchievementListener& achievementListener();
    /// The dialogue player, made on first use and kept for the run.
    static Quarrow::DialogueManager& Dialogue();
};

} // namespace OrlimGame
