#include "game/GameTypes.h"

#include "game/core/flow/FlowTypes.h"
#include "game/core/progress/ProgressTypes.h"
#include "game/interface/widgets/WidgetTypes.h"
#include "game/interface/InterfaceTypes.h"

namespace Quarrow {

void RegisterGameTypes(Engine::TypeRegistry& types) {
    RegisterFlowTypes(types);
    RegisterProgressTypes(types);
    RegisterWidgetTypes(types);
    RegisterInterfaceTypes(types);
}

void RegisterGameLoaders(Engine::Resources&, const Engine::TypeRegistry&) {}

} // namespace Quarrow
