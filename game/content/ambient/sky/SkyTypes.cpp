/*
 * Enters the cloud and the sky in the type registry under their full names.
 */
#include "game/content/ambient/sky/SkyTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/content/ambient/sky/Sky.h"

namespace Quarrow {

void RegisterSkyTypes(Engine::TypeRegistry& types) {
    types.Register<Cloud>("Quarrow.Cloud");
    types.Register<Sky>("Quarrow.Sky");
}

} // namespace Quarrow
