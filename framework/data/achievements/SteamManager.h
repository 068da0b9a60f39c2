#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Script.h"

#include <cstdint>

namespace OrlimGame {

/// A stand-in for the scene script that would start a desktop store's service. This build starts none, so it is
/// never initialised; it only keeps the application id it is given.
class SteamManager : public Engine::Script {
public:
    /// The held script; when none is held, a new scene object "SteamManager" with one, then held.
    static Engine::Ref<SteamManager> Instance();
    /// Whether the service started: never, here.
    static bool Initialized();
    /// Keeps the application id.
    static void Init(uint32_t appid);

    uint32_t AppId() const { return m_appid; }

private:
    bool m_bInitialized = false;
    uint32_t m_appid = 0;
};

} // namespace OrlimGame
