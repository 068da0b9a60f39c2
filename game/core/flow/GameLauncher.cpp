/*
 * Fills the Visitor registry with the services and managers when the start scene's script
 * initialises, then hands control to the flow machine on launch. Later steps take what earlier
 * ones registered, so the order inside OnInitialized matters: the logic manager creates the two
 * screen overlays, and the view layer, window layer and cameras are passed on from the described
 * fields.
 */
#include "game/core/flow/GameLauncher.h"

#include "engine/render/Camera.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/GameCenter.h"
#include "framework/core/Visitor.h"
#include "framework/core/adaption/AdaptionModule.h"
#include "framework/core/back/ExampleBackManager.h"
#include "framework/core/loading/LoaderEngine.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/screens/CameraFade.h"
#include "framework/core/screens/DarkModal.h"
#include "framework/core/screens/ViewManager.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/login/LoginFlow.h"
#include "game/core/dialogue/DialogueManager.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/GameFlows.h"
#include "game/core/flow/LevelManager.h"
#include "game/core/progress/NoteManager.h"
#include "game/core/progress/collections/AchievementListener.h"
#include "game/core/utility/GameUtility.h"

namespace Quarrow {

using namespace OrlimGame;

void GameLauncher::Describe(Engine::TypeBuilder<GameLauncher>& type) {
    type.Base<BaseFrameWork>()
        .Field("rootCanvas", &GameLauncher::rootCanvas)
        .Field("rootCamera", &GameLauncher::rootCamera)
        .Field("uiCamera", &GameLauncher::uiCamera)
        .Field("viewLayer", &GameLauncher::viewLayer)
        .Field("windowLayer", &GameLauncher::windowLayer)
        .Field("topLayer", &GameLauncher::topLayer)
        .Field("darkModalTemplate", &GameLauncher::darkModalTemplate)
        .Field("cameraFacadeTemplate", &GameLauncher::cameraFacadeTemplate);
}

void GameLauncher::OnInitialized() {
    BaseFrameWork::OnInitialized();
    Visitor::SetGameCenter(GameCenter::Create());
    Visitor::SetLoader(std::make_shared<LoaderEngine>());
    Visitor::SetLogic(std::make_shared<LogicManager>());
    Visitor::SetView(ViewManager::Create(viewLayer));
    // The backdrop is made before the window manager because WindowManager::Create takes it as an
    // argument. Both steps go through Visitor::Logic(), so they cannot move above SetLogic.
    auto darkModal = Visitor::Logic()->Instance<DarkModal>();
    Visitor::Logic()->CreateAsset(darkModal, darkModalTemplate, windowLayer);
    Visitor::SetWindow(WindowManager::Create(windowLayer, darkModal));
    Visitor::SetUICamera(uiCamera);
    Visitor::SetRootCanvas(rootCanvas);
    Visitor::SetPopUiLayer(viewLayer);
    Visitor::SetAdaption(AdaptionModule::Create(rootCamera, rootCanvas));
    Visitor::SetLoginFlow(LoginFlow::SmartLoginFlow());
    Visitor::SetLevel(Engine::Make<LevelManager>());
    Visitor::SetAudio(AudioSystem::Create());
    Visitor::SetBack(BaseBackManager::Create<ExampleBackManager>());
    // Made in the same two steps as the backdrop, but under topLayer. LevelManager asks Visitor
    // for this fade at every load and begins the load directly when there is none.
    auto cameraFade = Visitor::Logic()->Instance<CameraFade>();
    Visitor::Logic()->CreateAsset(cameraFade, cameraFacadeTemplate, topLayer);
    Visitor::SetCameraFade(cameraFade);
    Visitor::SetGameController(std::make_shared<GameController>());
    Visitor::achievementListener().Init();
    Visitor::Dialogue().Init();
    Visitor::Note().Init();
    // The zoom after a scene load ends at the preferred size, so the size the camera has at
    // start-up is recorded here. With no scene camera nothing is recorded.
    if (auto camera = Visitor::SceneCamera()) {
        GameUtility::SetCameraPreferredOrthoSize(camera->OrthographicSize());
    }
}

void GameLauncher::OnLaunch() {
    BaseFrameWork::OnLaunch();
    // The login goes on loading after its flow is left, and reports back to it.
    Visitor::Flow().Change<FlowLogin>();
    // Makes the menu current right after the login was entered. FlowLogin is left but not removed,
    // so its instance stays registered.
    Visitor::Flow().Change<FlowMenu>();
}

} // namespace Quarrow
