/*
 * Registers the clock, hand and notifier classes under fixed qualified names, with the three base
 * classes ahead of the P2_1 classes that derive from them.
 */
#include "game/content/minigames/clocks/ClockGameTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/content/minigames/clocks/B1Clock.h"
#include "game/content/minigames/clocks/B1ClockNotifier.h"

namespace Quarrow {

void RegisterClockGameTypes(Engine::TypeRegistry& types) {
    types.Register<B1Clock>("Quarrow.B1Clock");
    types.Register<ClockPointerControl>("Quarrow.ClockPointerControl");
    types.Register<B1ClockNotifier>("Quarrow.B1ClockNotifier");
    types.Register<P2_1_Clock>("Quarrow.P2_1_Clock");
    types.Register<P2_1_ClockPointerControl>("Quarrow.P2_1_ClockPointerControl");
    types.Register<P2_1ClockNotifier>("Quarrow.P2_1ClockNotifier");
}

} // namespace Quarrow
