/*
 * Gathers the type registration of the game's areas into one call, and its resource loaders into
 * another. Both functions only forward their arguments, so what a type or loader is called is
 * settled in the area that registers it. An area that is not called here is not registered by this
 * path, even if its header is included.
 */
#include "game/GameTypes.h"

#include "game/content/ambient/bird/BirdTypes.h"
#include "game/content/ambient/lights/LightTypes.h"
#include "game/content/ambient/sky/SkyTypes.h"
#include "game/content/behaviour/clock/ClockTaskTypes.h"
#include "game/content/behaviour/collections/CollectionTaskTypes.h"
#include "game/content/behaviour/dialogue/DialogueTaskTypes.h"
#include "game/content/behaviour/scene/SceneTaskTypes.h"
#include "game/content/behaviour/states/StateTaskTypes.h"
#include "game/content/books/BookTypes.h"
#include "game/content/jigsaw/JigsawTypes.h"
#include "game/content/minigames/MiniGameTypes.h"
#include "game/content/minigames/chain/ChainTypes.h"
#include "game/content/tools/ToolTypes.h"
#include "game/core/dialogue/DialogueTypes.h"
#include "game/core/flow/FlowTypes.h"
#include "game/core/flow/GameFlowTypes.h"
#include "game/core/progress/ProgressTypes.h"
#include "game/core/progress/clock/ClockTypes.h"
#include "game/core/progress/collections/CollectionTypes.h"
#include "game/core/scene/SceneTypes.h"
#include "game/core/scene/animation/AnimationTypes.h"
#include "game/core/scene/triggers/SceneTriggerTypes.h"
#include "game/core/states/StateTypes.h"
#include "game/interface/InterfaceTypes.h"
#include "game/interface/widgets/WidgetTypes.h"
#include "game/interface/widgets/bubbles/BubbleTypes.h"
#include "game/interface/widgets/feedback/FeedbackTypes.h"
#include "game/interface/widgets/prompts/PromptTypes.h"
#include "game/interface/windows/collections/CollectionWindowTypes.h"

namespace Quarrow {

void RegisterGameTypes(Engine::TypeRegistry& types) {
    RegisterFlowTypes(types);
    RegisterGameFlowTypes(types);
    RegisterProgressTypes(types);
    RegisterSceneTypes(types);
    // This is the game's own function from game/interface/widgets. The framework has one of the
    // same name in namespace OrlimGame, which an unqualified call from Quarrow does not find, so
    // it has to be called separately.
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
    // The qualifier is needed because this function is declared in the nested namespace Nodes,
    // unlike the others called here.
    Nodes::RegisterClockTaskTypes(types);
    RegisterDialogueTypes(types);
    RegisterBubbleTypes(types);
    RegisterDialogueTaskTypes(types);
    RegisterToolTypes(types);
    RegisterStateTypes(types);
    RegisterAnimationTypes(types);
    RegisterSceneTriggerTypes(types);
    RegisterStateTaskTypes(types);
    RegisterBirdTypes(types);
    RegisterLightTypes(types);
    RegisterSkyTypes(types);
    RegisterBookTypes(types);
    RegisterPromptTypes(types);
    RegisterFeedbackTypes(types);
}

// The registry is const here, so the loaders can look types up but not add them through it; jigsaw
// and book types are registered by RegisterGameTypes.
void RegisterGameLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types) {
    RegisterJigsawLoaders(resources, types);
    RegisterBookLoaders(resources, types);
}

} // namespace Quarrow
