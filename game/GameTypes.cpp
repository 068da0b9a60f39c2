#include "game/GameTypes.h"

#include "game/content/minigames/MiniGameTypes.h"
#include "game/core/flow/FlowTypes.h"
#include "game/core/progress/ProgressTypes.h"

namespace Quarrow {

void RegisterGameTypes(Engine::TypeRegistry& types) {
    RegisterFlowTypes(types);
    RegisterProgressTypes(types);
    RegisterMiniGameTypes(types);
}

void RegisterGameLoaders(Engine::Resources&, const Engine::TypeRegistry&) {}

} // namespace Quarrow
