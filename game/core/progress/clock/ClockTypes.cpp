/*
 * Enters the clock tip's component in the given type registry under the name
 * "Quarrow.ClockTimeNotifyListener".
 */
#include "game/core/progress/clock/ClockTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/progress/clock/ClockTimeNotifyListener.h"

namespace Quarrow {

void RegisterClockTypes(Engine::TypeRegistry& types) {
    types.Register<ClockTimeNotifyListener>("Quarrow.ClockTimeNotifyListener");
}

} // namespace Quarrow
