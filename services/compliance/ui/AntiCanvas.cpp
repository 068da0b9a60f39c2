/*
 * Fits the canvas to the screen by configuring its scaler from the design size in AntiData, and
 * registers the two layer fields by name.
 */
#include "services/compliance/ui/AntiCanvas.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "services/compliance/AntiData.h"
#include "services/compliance/ui/KitTemplates.h"

namespace OrlimGame::AntiAddiction {

void AntiCanvas::Adjust(const AntiData& antiData) {
    // An existing scaler is reused, so repeated calls do not add another.
    auto scaler = Owner().GetComponent<Engine::CanvasScaler>();
    if (!scaler) {
        scaler = Owner().AddComponent<Engine::CanvasScaler>();
    }
    scaler->SetMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({antiData.devWidth, antiData.devHeight});
    const bool hasWidth = antiData.devWidth > 0;
    // Landscape, or a design without a positive width, gives 1; otherwise the match is design
    // height over width. The width test also prevents a division by zero.
    scaler->SetMatchWidthOrHeight(
        WindowKit::Detail::ScreenIsLandscape() || !hasWidth ? 1.0f : antiData.devHeight / antiData.devWidth);
}

void AntiCanvas::Describe(Engine::TypeBuilder<AntiCanvas>& type) {
    type.Base<Engine::Component>()
        .Field("windowLayer", &AntiCanvas::windowLayer)
        .Field("topLayer", &AntiCanvas::topLayer);
}

} // namespace OrlimGame::AntiAddiction
