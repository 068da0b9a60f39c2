#include "Types.h"

#include "engine/audio/AudioTypes.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/core/Application.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/EngineTypes.h"
#include "engine/skeleton/SkeletonTypes.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/InterfaceTypes.h"
#include "framework/FrameworkTypes.h"
#include "services/compliance/ui/ComplianceTypes.h"
#include "services/online/ServicesTypes.h"

namespace Quarrow {

void RegisterTypes(Engine::Application& app) {
    Engine::RegisterSceneTypes(app.Types());
    Engine::RegisterRenderTypes(app.Types());
    Engine::RegisterPhysicsTypes(app.Types());
    Engine::RegisterAudioTypes(app.Types());
    Engine::RegisterBehaviourTypes(app.Types());
    Engine::RegisterSkeletonTypes(app.Types());
    Engine::RegisterTextTypes(app.Types());
    Engine::RegisterInterfaceTypes(app.Types());
    OrlimGame::RegisterFrameworkTypes(app.Types());
    OrlimGame::AntiAddiction::RegisterComplianceTypes(app.Types());
    FennicGameService::RegisterServicesTypes(app.Types());
}

} // namespace Quarrow
