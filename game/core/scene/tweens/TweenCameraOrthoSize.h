#pragma once

#include "game/core/scene/tweens/TweenBase.h"

namespace Quarrow {

/// Zooms the scene camera to a size, or back to the size recorded at start-up, then turns its triggers on.
class TweenCameraOrthoSize : public TweenBase {
public:
    bool toDefault = false;
    float value = 10.8f;
    float duration = 0.5f;
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> OnFinish;

    using TweenBase::Play;
    void Play() override;

    static void Describe(Engine::TypeBuilder<TweenCameraOrthoSize>& type);

protected:
    void OnComplete() override;
};

} // namespace Quarrow
