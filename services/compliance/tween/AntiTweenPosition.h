#pragma once

#include "services/compliance/tween/AntiTweener.h"

#include <glm/glm.hpp>

#include <optional>

namespace OrlimGame::AntiAddiction {

/// Moves its object from `from` to `to`, in its parent's space or in the world's; eases that overshoot carry it past.
class AntiTweenPosition : public AntiTweener {
public:
    glm::vec3 from{0};
    glm::vec3 to{0};
    bool worldSpace = false;

    /// From where the object is now to `pos`; at once for a duration of 0 or less.
    static Engine::Ref<AntiTweenPosition> Begin(Engine::SceneObject& go, float duration, glm::vec3 pos);
    static Engine::Ref<AntiTweenPosition> Begin(Engine::SceneObject& go, float duration, glm::vec3 pos,
                                                bool worldSpace);

    glm::vec3 value();
    void SetValue(glm::vec3 position);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    static void Describe(Engine::TypeBuilder<AntiTweenPosition>& type);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    static Engine::Ref<AntiTweenPosition> Start(Engine::SceneObject& go, float duration, glm::vec3 pos,
                                                std::optional<bool> worldSpace);
    Engine::SceneObject& Trans();

    Engine::Ref<Engine::SceneObject> mTrans;
};

} // namespace OrlimGame::AntiAddiction
