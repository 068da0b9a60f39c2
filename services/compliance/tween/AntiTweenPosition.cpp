/*
 * Tweens an object's position. Begin goes through Start, which takes a tween from
 * AntiTweener::Begin, fixes its space and its two ends; from then on the base calls OnUpdate with
 * eased factors, and SetValue writes the position in that space.
 */
#include "services/compliance/tween/AntiTweenPosition.h"

#include "engine/core/TypeBuilder.h"

namespace OrlimGame::AntiAddiction {

// Passing no space leaves `worldSpace` as it is: false on a new tween, the last choice on a reused
// one, as ResetValue does not touch it.
Engine::Ref<AntiTweenPosition> AntiTweenPosition::Begin(Engine::SceneObject& go, float duration, glm::vec3 pos) {
    return Start(go, duration, pos, std::nullopt);
}

Engine::Ref<AntiTweenPosition> AntiTweenPosition::Begin(Engine::SceneObject& go, float duration, glm::vec3 pos,
                                                        bool worldSpace) {
    return Start(go, duration, pos, worldSpace);
}

Engine::Ref<AntiTweenPosition> AntiTweenPosition::Start(Engine::SceneObject& go, float duration, glm::vec3 pos,
                                                        std::optional<bool> worldSpace) {
    Engine::Ref<AntiTweenPosition> tween = AntiTweener::Begin<AntiTweenPosition>(go, duration);
    if (!tween) {
        return {};
    }
    // The space is chosen before the start is read, so that `from` is in it.
    if (worldSpace) {
        tween->worldSpace = *worldSpace;
    }
    tween->from = tween->value();
    tween->to = pos;
    // Applies the end now and switches off. The finish listeners are not called, since only Step
    // does that.
    if (duration <= 0) {
        tween->Sample(1, true);
        tween->SetEnabled(false);
    }
    return tween;
}

Engine::SceneObject& AntiTweenPosition::Trans() {
    // Looked up on first use and then kept.
    if (!mTrans) {
        mTrans = OwnerRef();
    }
    return *mTrans;
}

glm::vec3 AntiTweenPosition::value() {
    return worldSpace ? Trans().Position() : Trans().LocalPosition();
}

void AntiTweenPosition::SetValue(glm::vec3 position) {
    if (worldSpace) {
        Trans().SetPosition(position);
    } else {
        Trans().SetLocalPosition(position);
    }
}

void AntiTweenPosition::OnUpdate(float factor, bool /*isFinished*/) {
    // The factor is not clamped: from 0 to 10, an eased 1.05 gives 10.5.
    SetValue(from * (1 - factor) + to * factor);
}

void AntiTweenPosition::Describe(Engine::TypeBuilder<AntiTweenPosition>& type) {
    type.Base<AntiTweener>()
        .Field("from", &AntiTweenPosition::from)
        .Field("to", &AntiTweenPosition::to)
        .Field("worldSpace", &AntiTweenPosition::worldSpace);
}

} // namespace OrlimGame::AntiAddiction
