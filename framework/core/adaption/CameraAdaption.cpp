/*
 * Picks an orthographic size from the screen, the design size and the orientation, and sets it on
 * the camera found beside the component when it initializes. Without a camera or settings it logs
 * an error and changes nothing.
 */
#include "framework/core/adaption/CameraAdaption.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/core/Visitor.h"
#include "framework/core/settings/OrlimSetting.h"
#include "framework/core/tools/OrlimUtils.h"
#include "framework/core/tools/ScreenTools.h"

namespace OrlimGame {

float CameraAdaption::OrthographicSizeFor(glm::vec2 screen, glm::vec2 design, bool landscape) {
    // For a 1920 by 1080 landscape design, a full display takes the height rule: 1080 * 0.5 * 0.01
    // = 5.4. Otherwise a 1600 by 1200 screen gives 1920 / (1.333 * 2) * 0.01 = 7.2.
    if (!landscape != OrlimUtils::IsFullDisplay(screen)) {
        return design.y * 0.5f * 0.01f;
    }
    return design.x / ((screen.x / screen.y) * 2) * 0.01f;
}

void CameraAdaption::OnInitialize() {
    OrlimComponent::OnInitialize();
    _camera = GetComponent<Engine::Camera>();
    auto settings = Visitor::Settings();
    if (!_camera || !settings) {
        Engine::Log::Error("CameraAdaption: {} has no camera or there are no settings, so it keeps its size",
                           Asset()->Name());
        return;
    }
    _camera->SetOrthographicSize(OrthographicSizeFor(
        OrlimTool::ScreenSize(), {settings->designWidth, settings->designHeight}, settings->isLandscape));
}

} // namespace OrlimGame
