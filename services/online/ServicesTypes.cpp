/*
 * Hooks the online services into the engine's set-up in three steps: component and asset types,
 * loaders for the assets, then modules and windows. Each step also passes on to the account
 * login's own registration.
 */
#include "services/online/ServicesTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/resources/EngineTypes.h"
#include "framework/core/Visitor.h"
#include "services/account/ALMessageBox.h"
#include "services/account/AccountTypes.h"
#include "services/online/client/ServiceConfig.h"
#include "services/samples/SampleTypes.h"

namespace FennicGameService {

void RegisterServicesTypes(Engine::TypeRegistry& types) {
    types.Register<ServiceConfig>("ServiceConfig");
    types.Register<ServiceFormatConfig>("ServiceFormatConfig");
    types.Register<UserLogin::ALBaseObject>("ALBaseObject");
    types.Register<UserLogin::ALScreen>("ALScreen");
    types.Register<UserLogin::ALWindow>("ALWindow");
    types.Register<UserLogin::ALDarkModal>("ALDarkModal");
    types.Register<UserLogin::ALMessageBox>("ALMessageBox");
    UserLogin::RegisterAccountTypes(types);
    RegisterSampleTypes(types);
}

// The two settings types appear here and in RegisterServicesTypes; a new settings asset needs an
// entry in both.
void RegisterServicesLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types) {
    Engine::RegisterDataAssetLoader<ServiceConfig>(resources, types);
    Engine::RegisterDataAssetLoader<ServiceFormatConfig>(resources, types);
    UserLogin::RegisterAccountLoaders(resources, types);
}

// The user module is fetched only for the side effect: touching it makes the run's whole
// ServiceModules set. The result is discarded on purpose.
void SetUpServices() {
    (void)OrlimGame::Visitor::user();
    UserLogin::RegisterAccountWindows();
}

} // namespace FennicGameService
