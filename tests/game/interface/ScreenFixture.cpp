/*
 * Builds a running application with its interface but no display, and gives tests the means to
 * pass time and press things in it. The constructor goes from the bottom up: templates, loaders
 * and frame steps, then the canvas and its layers, then the login and the screen services that
 * stand on them. After that nothing moves by itself: loads, tweens and input advance only as
 * Frames() runs the application.
 */
#include "tests/game/interface/ScreenFixture.h"

#include "engine/input/PointerSystem.h"
#include "engine/resources/EngineTypes.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameCenter.h"
#include "framework/core/Visitor.h"
#include "framework/core/loading/LoaderEngine.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/screens/CameraFade.h"
#include "framework/core/screens/DarkModal.h"
#include "framework/core/screens/ViewManager.h"
#include "framework/core/screens/WindowManager.h"

namespace Quarrow::Testing {

using OrlimGame::Visitor;

ScreenFixture::ScreenFixture() {
    Pack("UI/DarkModal.yaml", R"(name: DarkModal
components:
  - RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1]}
  - CanvasGroup: {alpha: 0}
children:
  - {name: Image, components: [RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1]}, Image: {color: "#000000"},
     UIEventListener: {}]}
)");
    // The fade stretches over the whole top layer, so its image is no raycast target; otherwise it
    // would catch pointer events meant for the screens below.
    Pack("UI/CameraFade.yaml", R"(name: CameraFade
components:
  - RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1]}
  - CanvasGroup: {alpha: 0}
  - Image: {color: "#000000", raycastTarget: false}
)");
    resources = app.FindService<Engine::Resources>();
    Reindex();
    Engine::RegisterTemplateLoader(*resources, app.Types(), app.GetWorld());
    auto* scenes = &app.AddService(std::make_shared<Engine::SceneLoader>(app.GetWorld(), *resources, app.Types()));
    // Finished loads are handed over before the scene loader steps, so a scene can use them in the
    // same frame.
    app.AddFrameStep(Engine::FramePhase::Platform, [this, scenes] {
        resources->FinishLoads();
        scenes->Step();
    });
    tweens = &app.AddService(Engine::Make<Engine::TweenManager>());
    app.AddFrameStep(Engine::FramePhase::Animate, [this] { tweens->Update(app.GetTime()); });
    input = &app.AddService(std::make_shared<Engine::Input>());
    Engine::AddPointerSystem(app, *input);
    Engine::AddInterface(app, {3840, 2160});
    app.GetWorld().CreateScene("Test");
    canvas = app.GetWorld().CreateObject("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    // Made from back to front, as later children are drawn over earlier ones: windows cover views,
    // and the fade covers both.
    viewLayer = Layer("Views");
    windowLayer = Layer("Windows");
    topLayer = Layer("Top");
    Login();
    Visitor::SetGameCenter(OrlimGame::GameCenter::Create());
    Visitor::SetLoader(std::make_shared<OrlimGame::LoaderEngine>());
    // The logic manager comes before the backdrop and the fade because it instantiates them, and
    // the window manager needs its backdrop at creation.
    Visitor::SetLogic(std::make_shared<OrlimGame::LogicManager>());
    Visitor::SetView(OrlimGame::ViewManager::Create(viewLayer));
    auto backdrop = Visitor::Logic()->Instantiate<OrlimGame::DarkModal>("UI/DarkModal", windowLayer);
    Visitor::SetWindow(OrlimGame::WindowManager::Create(windowLayer, backdrop));
    Visitor::SetCameraFade(Visitor::Logic()->Instantiate<OrlimGame::CameraFade>("UI/CameraFade", topLayer));
    Frames(3);
}

Engine::Ref<Engine::SceneObject> ScreenFixture::Layer(const std::string& name) {
    auto layer = app.GetWorld().CreateObject(name);
    layer->SetParent(canvas, false);
    layer->AddComponent<Engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    return layer;
}

// Waiting for background work first makes loads land in a fixed frame, whatever the machine's
// speed. Run() rounds to whole frames: 0.5 s gives 0.5 * 30 + 0.5 = 15.5, cut to 15.
void ScreenFixture::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
        resources->WaitForBackground();
        app.Frame(seconds);
        input->EndFrame();
    }
}

// Press and release get a frame each, so the pointer system sees them as two events.
void ScreenFixture::Tap(glm::vec2 point) {
    input->PointerMoved(point);
    input->ButtonDown(0, point);
    Frames(1);
    input->ButtonUp(0, point);
    Frames(1);
}

void ScreenFixture::Click(const OrlimGame::OrlimComponent& screen, const std::string& path) {
    auto button = screen.GetComponent<Engine::Button>(path);
    // A failed assertion leaves only this function; the calling test goes on. The listeners run
    // within the call, before any frame passes.
    ASSERT_TRUE(button) << "no button at " << path;
    button->OnClick().Invoke();
}

bool ScreenFixture::Shown(const OrlimGame::OrlimComponent& screen, const std::string& path) {
    auto child = screen.GetChild(path);
    // A path without a child also counts as not shown.
    return child && child->ActiveInHierarchy();
}

} // namespace Quarrow::Testing
