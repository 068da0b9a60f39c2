/*
 * Fills the application's type table from five registration functions; the engine's types go first
 * and the game's last, so moving a call can put a type ahead of its base.
 */
#include "Types.h"

#include "engine/AllTypes.h"
#include "engine/core/Application.h"
#include "framework/FrameworkTypes.h"
#include "game/GameTypes.h"
#include "services/compliance/ui/ComplianceTypes.h"
#include "services/online/ServicesTypes.h"

namespace Quarrow {

void RegisterTypes(Engine::Application& app) {
    Engine::RegisterAllTypes(app.Types());
    OrlimGame::RegisterFrameworkTypes(app.Types());
    OrlimGame::AntiAddiction::RegisterComplianceTypes(app.Types());
    FennicGameService::RegisterServicesTypes(app.Types());
    RegisterGameTypes(app.Types());
}

} // namespace Quarrow
