#pragma once

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenRecord.h"
#include "game/core/scene/tweens/TweenBase.h"

#include <glm/vec3.hpp>

namespace Engine {
class SceneObject;
}

namespace Quarrow {

/// Moves its target to a point, in its parent's space or the world's, then plays the next tween of its chain.
class TweenPosition : public TweenBase {
public:
    Engine::Ref<Engine::SceneObject> target;
    glm::vec3 targetPosition{0};
    bool localPosition = false;
    float duration = 0.5f;
    Engine::Ref<TweenBase> onComplete;

    using TweenBase::Play;
    void Play() override;

    static void Describe(Engine::TypeBuilder<TweenPosition>& type);

protected:
    void OnComplete() override;
};

/// Scales its target from one size to another along a curve, once or in loops, then turns its triggers on.
class TweenScale : public TweenBase {
public:
    Engine::Ref<Engine::SceneObject> target;
    glm::vec3 from{1};
    glm::vec3 to{1};
    float duration = 0.5f;
    /// The straight line unless set.
    Engine::AnimationCurve curve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    bool isLoop = false;
    /// -1 for endless, when the tween never completes.
    int loopTimes = -1;
    Engine::LoopType loopType = Engine::LoopType::Restart;
    std::vector<Engine::Ref<OrlimGame::TriggerObject>> OnFinish;

    using TweenBase::Play;
    void Play() override;

    static void Describe(Engine::TypeBuilder<TweenScale>& type);

protected:
    void OnComplete() override;
};

} // namespace Quarrow
