/*
 * Passes the design size and a width-or-height match to the scaler that sits beside the canvas.
 * Initialization runs UpdateScale once; calling it again reads the settings and the screen size
 * afresh. The canvas is looked up at each request, not stored.
 */
#include "framework/core/adaption/CanvasAdaption.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/Visitor.h"
#include "framework/core/settings/OrlimSetting.h"
#include "framework/core/tools/OrlimUtils.h"
#include "framework/core/tools/ScreenTools.h"

namespace OrlimGame {

Engine::Ref<Engine::Canvas> CanvasAdaption::Canvas() const {
    return GetComponent<Engine::Canvas>();
}

float CanvasAdaption::MatchFor(glm::vec2 screen, bool landscape) {
    // The two branches mirror each other: a landscape design gives 1 on a full display and 0 on
    // another screen, a portrait design 0 and 1.
    if (OrlimUtils::IsFullDisplay(screen)) {
        return landscape ? 1.0f : 0.0f;
    }
    return landscape ? 0.0f : 1.0f;
}

void CanvasAdaption::UpdateScale() {
    auto scaler = GetComponent<Engine::CanvasScaler>();
    auto settings = Visitor::Settings();
    if (!scaler || !settings) {
        Engine::Log::Error("CanvasAdaption: {} has no canvas scaler or there are no settings, so it keeps its scale",
                           Asset() ? Asset()->Name() : "<none>");
        return;
    }
    scaler->SetReferenceResolution({settings->designWidth, settings->designHeight});
    scaler->SetMatchWidthOrHeight(MatchFor(OrlimTool::ScreenSize(), settings->isLandscape));
}

void CanvasAdaption::OnInitialize() {
    OrlimComponent::OnInitialize();
    UpdateScale();
}

} // namespace OrlimGame
