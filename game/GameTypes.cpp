#include "game/GameTypes.h"

#include "game/content/behaviour/clock/ClockTaskTypes.h"
#include "game/content/behaviour/collections/CollectionTaskTypes.h"
#include "game/content/behaviour/scene/SceneTaskTypes.h"
#include "game/content/jigsaw/JigsawTypes.h"
#include "game/content/minigames/MiniGameTypes.h"
#include "game/content/minigames/chain/ChainTypes.h"
#include "game/core/flow/FlowTypes.h"
#include "game/core/flow/GameFlowTypes.h"
#include "game/core/progress/ProgressTypes.h"
#include "game/core/progress/clock/ClockTypes.h"
#include "game/core/progress/collections/CollectionTypes.h"
#include "game/core/scene/SceneTypes.h"
#include "game/interface/InterfaceTypes.h"
#include "game/interface/widgets/WidgetTypes.h"
#include "game/interface/windows/collections/CollectionWindowTypes.h"

namespace Quarrow {

void RegisterGameTypes(Engine::TypeRegistry& types) {
    RegisterFlowTypes(types);
    RegisterGameFlowTypes(types);
    RegisterProgressTypes(types);
    RegisterSceneTypes(types);
    RegisterWidgetTypes(types);
    RegisterInterfaceTypes(types);
    RegisterMiniGameTypes(types);
    RegisterCollectionTypes(types);
    RegisterCollectionWindowTypes(types);
    RegisterCollectionTaskTypes(types);
    RegisterChainTypes(types);
    RegisterJigsawTypes(types);
    RegisterSceneTaskTypes(types);
    RegisterClockTypes(types);
    Nodes::RegisterClockTaskTypes(types);
}

void RegisterGameLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types) {
    RegisterJigsawLoaders(resources, types);
}

} // namespace Quarrow
