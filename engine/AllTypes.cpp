/*
 * Fills one registry with the engine's described types by handing it to each part's own
 * registration function in turn.
 */
#include "engine/AllTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/EngineTypes.h"
#include "engine/skeleton/SkeletonTypes.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/InterfaceTypes.h"

namespace Engine {

void RegisterAllTypes(TypeRegistry& types) {
    // Scene types come first; a new part goes below those whose types it builds on.
    RegisterSceneTypes(types);
    RegisterRenderTypes(types);
    RegisterPhysicsTypes(types);
    RegisterAudioTypes(types);
    RegisterBehaviourTypes(types);
    RegisterSkeletonTypes(types);
    RegisterTextTypes(types);
    RegisterInterfaceTypes(types);
}

} // namespace Engine
