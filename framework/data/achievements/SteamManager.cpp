/*
 * Finds or makes the one SteamManager script of the run and keeps the application id on it.
 * Initialized and Init both go through Instance, so either call can create the scene object.
 */
#include "framework/data/achievements/SteamManager.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/RunState.h"

namespace OrlimGame {
namespace {

/// The held script of this run.
struct HeldSteamManager {
    // Kept in the run's state and not in a static variable, so the script belongs to one run.
    Engine::Ref<SteamManager> s_instance;
    bool s_EverInialized = false;
};

} // namespace

Engine::Ref<SteamManager> SteamManager::Instance() {
    auto held = RunState::Of().Single<HeldSteamManager>();
    if (!held->s_instance) {
        Engine::Ref<Engine::SceneObject> object =
            Engine::Application::Current()->GetWorld().CreateObject("SteamManager");
        // Held at once, so the next call finds this script and makes no second object.
        held->s_instance = object->AddComponent<SteamManager>();
    }
    return held->s_instance;
}

bool SteamManager::Initialized() {
    return Instance()->m_bInitialized;
}

// Sets only the id; the initialised flag stays as it was.
void SteamManager::Init(uint32_t appid) {
    Instance()->m_appid = appid;
}

} // namespace OrlimGame
