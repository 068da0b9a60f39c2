#pragma once

#include "services/compliance/tween/AntiTweener.h"

namespace Engine {
class CanvasGroup;
class MeshRenderer;
class RawImage;
class SpriteRenderer;
class UIImage;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

/// Fades its object from `from` to `to`: the opacity of its canvas group, image, raw image, sprite or mesh, the first
/// there is, leaving the colour channels as they are. It stops at its end value whatever the ease.
class AntiTweenAlpha : public AntiTweener {
public:
    float from = 1;
    float to = 1;

    /// From the opacity now to `alpha`; at once for a duration of 0 or less.
    static Engine::Ref<AntiTweenAlpha> Begin(Engine::SceneObject& go, float duration, float alpha);

    /// 1 for an object with nothing to fade.
    float value();
    void SetValue(float alpha);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static void Describe(Engine::TypeBuilder<AntiTweenAlpha>& type);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    void Cache();

    bool mCached = false;
    /// A mesh renderer's colour: the engine's renderer whose colour serves as its material's.
    Engine::Ref<Engine::MeshRenderer> mMat;
    Engine::Ref<Engine::SpriteRenderer> mSr;
    Engine::Ref<Engine::CanvasGroup> mCanvasGroup;
    Engine::Ref<Engine::UIImage> mImage;
    Engine::Ref<Engine::RawImage> mRawImage;
};

} // namespace OrlimGame::AntiAddiction
