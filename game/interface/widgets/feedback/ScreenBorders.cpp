/*
 * Fits border pictures to the screen in two unrelated ways. GameBorderCtrl reads the root canvas's
 * size when it starts and stretches four sprite renderers to cover what lies beyond a fixed play
 * area; other code can resize them later by passing a canvas size. DarkBorderAdaptation instead
 * picks one ready-made sprite by aspect ratio when it wakes and does not look again.
 */
#include "game/interface/widgets/feedback/ScreenBorders.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/Visitor.h"

#include <cmath>

namespace Quarrow {

namespace {

// Turns design pixels into world units: the default play area of 3780 by 2160 becomes 37.8 by
// 21.6, twice the default xPos and yPos.
constexpr float kPixelsPerUnit = 100;

void Size(const Engine::Ref<Engine::SpriteRenderer>& renderer, glm::vec2 size) {
    if (renderer) {
        renderer->SetSize(size);
    }
}

} // namespace

void GameBorderCtrl::OnStart() {
    BaseObject::OnStart();
    UpdateBg();
}

void GameBorderCtrl::UpdateBg() {
    const auto& canvas = OrlimGame::Visitor::rootCanvas();
    auto rect = canvas ? canvas->Owner().GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
    if (rect) {
        UpdateBg(rect->Size());
    }
}

// Half of the canvas's surplus goes to each side, since the play area sits in the middle. With the
// defaults, a 3780 by 2400 canvas gives a depth of 240 * 0.5 / 100 = 1.2 units for top and down
// and a width of 0 for left and right.
void GameBorderCtrl::UpdateBg(glm::vec2 canvasSize) {
    const float depth = std::abs(canvasSize.y - maxH) * 0.5f / kPixelsPerUnit + (maxY - yPos);
    const float width = maxX - xPos + std::abs(canvasSize.x - maxW) * 0.5f / kPixelsPerUnit;
    Size(top, {maxW / kPixelsPerUnit, depth});
    Size(down, {maxW / kPixelsPerUnit, depth});
    Size(right, {width, maxH / kPixelsPerUnit});
    Size(left, {width, maxH / kPixelsPerUnit});
}

void GameBorderCtrl::Describe(Engine::TypeBuilder<GameBorderCtrl>& type) {
    type.Base<OrlimGame::BaseObject>()
        .Field("xPos", &GameBorderCtrl::xPos)
        .Field("yPos", &GameBorderCtrl::yPos)
        .Field("maxX", &GameBorderCtrl::maxX)
        .Field("maxY", &GameBorderCtrl::maxY)
        .Field("maxW", &GameBorderCtrl::maxW)
        .Field("maxH", &GameBorderCtrl::maxH)
        .Field("top", &GameBorderCtrl::top)
        .Field("down", &GameBorderCtrl::down)
        .Field("right", &GameBorderCtrl::right)
        .Field("left", &GameBorderCtrl::left);
}

void DarkBorderAdaptationConfig::Describe(Engine::TypeBuilder<DarkBorderAdaptationConfig>& type) {
    type.Field("ratio", &DarkBorderAdaptationConfig::ratio).Field("sprite", &DarkBorderAdaptationConfig::sprite);
}

// The first entry with the screen's ratio wins, so a later duplicate is never reached.
std::shared_ptr<Engine::Sprite> DarkBorderAdaptation::GetAdaptationSprite() const {
    const EAspectRatio ratio = AspectRatioUtility::Ration();
    for (const auto& entry : _config) {
        if (entry.ratio == ratio) {
            return entry.sprite;
        }
    }
    return nullptr;
}

void DarkBorderAdaptation::OnAwake() {
    BaseObject::OnAwake();
    if (auto image = Owner().GetComponent<Engine::UIImage>()) {
        image->SetSprite(GetAdaptationSprite());
        // Must follow SetSprite, because the native size comes from the sprite just set.
        image->SetNativeSize();
    }
}

void DarkBorderAdaptation::Describe(Engine::TypeBuilder<DarkBorderAdaptation>& type) {
    type.Base<OrlimGame::BaseObject>().Field("_config", &DarkBorderAdaptation::_config);
}

} // namespace Quarrow
