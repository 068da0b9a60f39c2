/*
 * Builds the login canvas from its template and fits its scaling to the screen. CheckCreate leads
 * to CreateCanvas, which loads the object, calls Adjust and then finds the two layers. The layers
 * are empty until that has succeeded.
 */
#include "services/account/ALCanvas.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "services/account/ALGUIControl.h"

#include <algorithm>

namespace FennicGameService::UserLogin {
namespace {

constexpr const char* canvasTemplate = "ALCanvas";
/// Screens longer than this against their shorter side fit by the other side.
constexpr float fullDisplayAspect = 1.86f;

} // namespace

ALCanvas& ALCanvas::Instance() {
    return OrlimGame::WindowKit::RunState<ALCanvas>();
}

void ALCanvas::CheckCreate(bool isLandscape) {
    if (!_isCreate) {
        CreateCanvas(isLandscape);
    }
}

void ALCanvas::CreateCanvas(bool isLandscape) {
    if (_isCreate) {
        return;
    }
    Engine::Ref<Engine::SceneObject> object = ALGUIControl::LoadInstanceTemplate(canvasTemplate, {});
    // Nothing has been marked yet, so a later call tries the template again.
    if (!object) {
        Engine::Log::Error("未找到预制:{}", canvasTemplate);
        return;
    }
    _isCreate = true;
    sceneObject = object;
    Adjust(isLandscape);
    Engine::Application::Current()->GetWorld().KeepAcrossLoads(*object);
    windowLayer = object->Find("Window");
    topLayer = object->Find("Top");
}

void ALCanvas::Adjust(bool isLandscape) {
    // Adjust can be called before the canvas exists; it then does nothing.
    auto object = sceneObject.TryGet();
    if (!object) {
        return;
    }
    auto scaler = object->GetComponent<Engine::CanvasScaler>();
    if (!scaler) {
        scaler = object->AddComponent<Engine::CanvasScaler>();
    }
    const glm::vec2 screen = Engine::Canvas::ScreenSize();
    const bool wide = screen.x > screen.y;
    const float shorter = std::min(screen.x, screen.y);
    // The longer side over the shorter, so never below 1 whichever way the screen is turned; a
    // screen of zero size counts as 1.
    const float aspect = shorter > 0 ? std::max(screen.x, screen.y) / shorter : 1.0f;
    scaler->SetMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(wide ? glm::vec2(1920, 1080) : glm::vec2(1080, 1920));
    // For a landscape game, 1920 by 1080 gives 1.78 and matches the width (0), while 2340 by 1080
    // gives 2.17 and matches the height (1). A portrait game gets the reverse: height at 1.78,
    // width at 2.17.
    const bool byHeight = aspect <= fullDisplayAspect ? !isLandscape : isLandscape;
    scaler->SetMatchWidthOrHeight(byHeight ? 1.0f : 0.0f);
}

} // namespace FennicGameService::UserLogin
