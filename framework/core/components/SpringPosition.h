#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"

#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
}

namespace OrlimGame {

/// Springs its object to a target position, then tells its listener and switches itself off.
class SpringPosition : public BaseObject {
public:
    using OnFinished = Engine::Delegate<void()>;

    glm::vec3 target{0};
    float strength = 10;
    bool worldSpace = false;
    bool ignoreTimeScale = false;
    OnFinished onFinished;

    /// The object's spring (added when it has none), aimed at `pos`, its listener cleared. A spring already running
    /// keeps its threshold; a stopped one is started afresh.
    static Engine::Ref<SpringPosition> Begin(const Engine::Ref<Engine::SceneObject>& go, glm::vec3 pos, float strength);
    /// The spring whose listener is running, for that listener; nothing otherwise.
    static Engine::Ref<SpringPosition> Current();
    /// Runs the listener with this spring as the current one.
    void NotifyListeners();

    static void Describe(Engine::TypeBuilder<SpringPosition>& type);

protected:
    void OnStart() override;
    void Update() override;

private:
    Engine::Ref<Engine::SceneObject> mTrans;
    float mThreshold = 0;
};

} // namespace OrlimGame
