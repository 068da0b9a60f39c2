#include "game/GameTypes.h"

#include "game/core/flow/FlowTypes.h"
#include "game/core/progress/ProgressTypes.h"
#include "game/core/scene/SceneTypes.h"
#include "game/interface/widgets/WidgetTypes.h"

namespace Quarrow {

void RegisterGameTypes(Engine::TypeRegistry& types) {
    RegisterFlowTypes(types);
    RegisterProgressTypes(types);
    RegisterSceneTypes(types);
    RegisterWidgetTypes(types);
}

void RegisterGameLoaders(Engine::Resources&, const Engine::TypeRegistry&) {}

} // namespace Quarrow
