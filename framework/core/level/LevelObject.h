#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace OrlimGame {

/// Placed in level scenes: switches off the scene's placeholder object, set as `fakeObj`, when it wakes.
/// It also keeps, for the run, the name of a scene the game means to go to next.
class LevelObject : public BaseObject {
public:
    Engine::Ref<Engine::SceneObject> fakeObj;

    static const std::string& GetWaitingSceneName();
    static const std::string& WaitingSceneName() { return GetWaitingSceneName(); }
    static void SetWaitingSceneName(std::string value);
    static void CleanWaitingSceneName() { SetWaitingSceneName({}); }

    void CheckFramework() {}
    static void ReloadLevel() {}

    static void Describe(Engine::TypeBuilder<LevelObject>& type);

protected:
    void OnAwake() override;
};

} // namespace OrlimGame
