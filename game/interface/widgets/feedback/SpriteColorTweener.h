#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/interaction/behaviour/BaseBTTasks.h"

namespace Engine {
class SpriteRenderer;
}

namespace Quarrow::Nodes {

/// Tweens a sprite's colour from `from` to `to` and holds its tree until then, or only a moment when
/// `delayComplete` is off.
class SpriteColorTweener : public OrlimGame::BaseBTAction {
public:
    Engine::Ref<Engine::SpriteRenderer> sprite;
    Engine::Color from{1, 1, 1, 1};
    Engine::Color to{1, 1, 1, 1};
    float time = 0.5f;
    bool delayComplete = true;

    Engine::Task<> TweenAction();

    static void Describe(Engine::TypeBuilder<SpriteColorTweener>& type);

protected:
    void OnActionStart() override;
};

} // namespace Quarrow::Nodes
