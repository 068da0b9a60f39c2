/*
 * Enters the framework's types into the engine's type registry, and adds the loaders for its
 * settings asset, tables, localization and audio data to the resource system. Both functions are
 * ordered lists of calls that share no state beyond the registry and resources passed in, and they
 * leave the details to each area's own Register function. The second takes the registry as const,
 * so it adds no types: what its loaders need described has to come from the first.
 */
#include "framework/FrameworkTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/resources/EngineTypes.h"
#include "framework/core/BaseFrameWork.h"
#include "framework/core/BaseObject.h"
#include "framework/core/DriverManager.h"
#include "framework/core/components/ComponentTypes.h"
#include "framework/core/level/LevelTypes.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/core/pools/PoolTypes.h"
#include "framework/core/settings/OrlimSetting.h"
#include "framework/core/tools/MainThreadManager.h"
#include "framework/core/utils/UtilsTypes.h"
#include "framework/data/achievements/SteamManager.h"
#include "framework/data/audio/AudioSystemTypes.h"
#include "framework/data/localization/LocalizationTypes.h"
#include "framework/data/tables/TextResource.h"
#include "framework/interaction/attributes/AchievementIdAttribute.h"
#include "framework/interaction/behaviour/BehaviourTaskTypes.h"
#include "framework/interaction/drag/DragTypes.h"
#include "framework/interaction/drawing/DrawLine.h"
#include "framework/interaction/input/InputTypes.h"
#include "framework/interaction/layout/LayoutTypes.h"
#include "framework/interaction/lists/ListTypes.h"
#include "framework/interaction/navigation/NavigationTypes.h"
#include "framework/interaction/skeleton/SkeletonControlTypes.h"
#include "framework/interaction/states/StateTypes.h"
#include "framework/interaction/triggers/TriggerTypes.h"
#include "framework/interaction/widgets/WidgetTypes.h"

namespace OrlimGame {

// The order of the calls is part of the contract: a type goes in after the base its description
// names. A new group belongs below whatever it derives from, not simply at the end.
void RegisterFrameworkTypes(Engine::TypeRegistry& types) {
    types.Register<BaseFrameWork>("BaseFrameWork");
    // Registered ahead of the group calls below, so that a script there which names BaseObject as
    // its base finds it already described.
    types.Register<BaseObject>("BaseObject");
    types.Register<DriverManager>("DriverManager");
    types.Register<MainThreadManager>("MainThreadManager");
    types.Register<ReferenceCollector>("ReferenceCollector");
    RegisterPoolTypes(types);
    RegisterComponentTypes(types);
    types.Register<BaseSettingsAsset>("BaseSettingsAsset");
    types.Register<OrlimSetting>("OrlimSetting");
    RegisterUtilsTypes(types);
    RegisterInputTypes(types);
    RegisterDragTypes(types);
    RegisterDrawingTypes(types);
    RegisterListTypes(types);
    RegisterLayoutTypes(types);
    RegisterNavigationTypes(types);
    types.Register<AchievementIdExample>("AchievementIdExample");
    RegisterBehaviourTaskTypes(types);
    RegisterTriggerTypes(types);
    RegisterSkeletonControlTypes(types);
    RegisterWidgetTypes(types);
    RegisterStateTypes(types);
    RegisterLevelTypes(types);
    RegisterLocalizationTypes(types);
    RegisterAudioSystemTypes(types);
    types.Register<SteamManager>("SteamManager");
}

void RegisterFrameworkLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types) {
    // OrlimSetting is also entered in RegisterFrameworkTypes; the registry is handed over here so
    // that the loader can work from that description.
    Engine::RegisterDataAssetLoader<OrlimSetting>(resources, types);
    // Takes no registry, unlike its neighbours, so table loading cannot depend on the type
    // descriptions.
    RegisterTableLoaders(resources);
    RegisterLocalizationLoaders(resources, types);
    RegisterAudioSystemLoaders(resources, types);
}

} // namespace OrlimGame
