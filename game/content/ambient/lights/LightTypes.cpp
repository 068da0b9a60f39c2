/*
 * Enters the light effects and the light tasks in the type registry under the full names given
 * here. The effect base is registered before the effect that names it as its base in Describe.
 */
#include "game/content/ambient/lights/LightTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/content/ambient/lights/LightEffect.h"
#include "game/content/ambient/lights/LightTasks.h"

namespace Quarrow {

void RegisterLightTypes(Engine::TypeRegistry& types) {
    types.Register<LightEffectObject>("Quarrow.LightEffectObject");
    types.Register<LightIntensityEffect>("Quarrow.LightIntensityEffect");
    types.Register<Nodes::LightOff2D>("Quarrow.Nodes.LightOff2D");
    types.Register<Nodes::LightShining2D>("Quarrow.Nodes.LightShining2D");
    types.Register<Nodes::StopLightEffect2D>("Quarrow.Nodes.StopLightEffect2D");
}

} // namespace Quarrow
