/*
 * Registers HintPool with the engine's type registry under the name Quarrow.HintPool.
 */
#include "game/interface/widgets/WidgetTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/interface/widgets/HintPool.h"

namespace Quarrow {

void RegisterWidgetTypes(Engine::TypeRegistry& types) {
    types.Register<HintPool>("Quarrow.HintPool");
}

} // namespace Quarrow
