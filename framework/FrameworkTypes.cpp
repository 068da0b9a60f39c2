#include "framework/FrameworkTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/resources/EngineTypes.h"
#include "framework/core/BaseObject.h"
#include "framework/core/DriverManager.h"
#include "framework/core/level/LevelTypes.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/core/settings/OrlimSetting.h"
#include "framework/core/tools/MainThreadManager.h"
#include "framework/interaction/input/InputTypes.h"

namespace OrlimGame {

void RegisterFrameworkTypes(Engine::TypeRegistry& types) {
    types.Register<BaseObject>("BaseObject");
    types.Register<DriverManager>("DriverManager");
    types.Register<MainThreadManager>("MainThreadManager");
    types.Register<ReferenceCollector>("ReferenceCollector");
    types.Register<BaseSettingsAsset>("BaseSettingsAsset");
    types.Register<OrlimSetting>("OrlimSetting");
    RegisterInputTypes(types);
    RegisterLevelTypes(types);
}

void RegisterFrameworkLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types) {
    Engine::RegisterDataAssetLoader<OrlimSetting>(resources, types);
}

} // namespace OrlimGame
