/*
 * Hides a level scene's placeholder on waking, and keeps the waiting scene name in the run's state
 * instead of in a LevelObject, so all level objects share one name and it does not depend on any
 * of them staying alive.
 */
#include "framework/core/level/LevelObject.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/RunState.h"
#include "framework/core/level/LevelTypes.h"

namespace OrlimGame {
namespace {

/// What the level objects share in one run.
struct LevelObjectState {
    std::string waitingSceneName;
};

} // namespace

const std::string& LevelObject::GetWaitingSceneName() {
    return RunState::Of().Single<LevelObjectState>()->waitingSceneName;
}

void LevelObject::SetWaitingSceneName(std::string value) {
    RunState::Of().Single<LevelObjectState>()->waitingSceneName = std::move(value);
}

void LevelObject::OnAwake() {
    BaseObject::OnAwake();
    // fakeObj may be unset, in which case nothing is switched off.
    if (auto* placeholder = fakeObj.TryGet()) {
        placeholder->SetActive(false);
    }
}

void LevelObject::Describe(Engine::TypeBuilder<LevelObject>& type) {
    type.Base<BaseObject>().Field("fakeObj", &LevelObject::fakeObj);
}

void RegisterLevelTypes(Engine::TypeRegistry& types) {
    types.Register<LevelObject>("LevelObject");
}

} // namespace OrlimGame
