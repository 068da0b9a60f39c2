#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"
#include "game/core/utility/AspectRatioUtility.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class SpriteRenderer;
class UIImage;
} // namespace Engine

namespace Quarrow {

/// Four borders round the fixed play area, each as deep as the space between it and the canvas's edge.
class GameBorderCtrl : public OrlimGame::BaseObject {
public:
    // Half the play area in world units; the differences to the maxima widen the borders.
    float xPos = 18.9f;
    float yPos = 10.8f;
    float maxX = 18.9f;
    float maxY = 10.8f;
    /// The play area in design pixels.
    float maxW = 3780;
    float maxH = 2160;
    Engine::Ref<Engine::SpriteRenderer> top;
    Engine::Ref<Engine::SpriteRenderer> down;
    Engine::Ref<Engine::SpriteRenderer> right;
    Engine::Ref<Engine::SpriteRenderer> left;

    /// Sizes the borders for a root canvas of `canvasSize` design pixels.
    void UpdateBg(glm::vec2 canvasSize);
    /// Sizes them for the root canvas there is; nothing without one.
    void UpdateBg();

    static void Describe(Engine::TypeBuilder<GameBorderCtrl>& type);

protected:
    void OnStart() override;
};

/// One border picture and the screen shape it is for.
struct DarkBorderAdaptationConfig {
    EAspectRatio ratio = EAspectRatio::None;
    std::shared_ptr<Engine::Sprite> sprite;

    static void Describe(Engine::TypeBuilder<DarkBorderAdaptationConfig>& type);
};

/// Gives its image the border picture made for the screen's shape, at its own size; none when no entry fits.
class DarkBorderAdaptation : public OrlimGame::BaseObject {
public:
    std::vector<DarkBorderAdaptationConfig> _config;

    std::shared_ptr<Engine::Sprite> GetAdaptationSprite() const;

    static void Describe(Engine::TypeBuilder<DarkBorderAdaptation>& type);

protected:
    void OnAwake() override;
};

} // namespace Quarrow
