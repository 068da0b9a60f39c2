/*
 * Finds the login's settings asset and offers its actions: starting the login system and opening
 * the register and login windows. Instance loads the asset on first use and keeps it for the run,
 * while Describe registers the fields and actions by name.
 */
#include "services/account/AccountLoginSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "framework/core/RunState.h"
#include "services/account/ALGUIControl.h"
#include "services/account/AccountLoginSystem.h"

namespace FennicGameService::UserLogin {
namespace {

/// The asset as this run holds it.
struct HeldSettings {
    // Null until a load succeeds; afterwards it keeps the asset alive for as long as the run's
    // state lasts.
    std::shared_ptr<AccountLoginSettings> settings;
};

} // namespace

std::shared_ptr<AccountLoginSettings> AccountLoginSettings::Instance() {
    HeldSettings& held = *OrlimGame::RunState::Of().Single<HeldSettings>();
    // Loaded again while it is missing, as the client's settings are.
    if (!held.settings) {
        auto* app = Engine::Application::Current();
        // Without an application or a resource service the result is null, the same as for a
        // missing asset, and the error is logged on each such call.
        auto* resources = app ? app->FindService<Engine::Resources>() : nullptr;
        held.settings = resources ? resources->Load<AccountLoginSettings>("AccountLoginSettings") : nullptr;
        if (!held.settings) {
            Engine::Log::Error("项目未设置AccountLoginSettings");
        }
    }
    // Can still be null, so callers have to check it.
    return held.settings;
}

void AccountLoginSettings::StartAntiSystem() {
    // Uses the project name held in this asset, so the asset must be loaded and filled in before
    // the system starts.
    AccountLoginSystem::Instance().StartSystem(projectName, true, false);
}

void AccountLoginSettings::Register() {
    ALGUIControl::OpenWindow("UserRegister");
}

void AccountLoginSettings::Login() {
    ALGUIControl::OpenWindow("UserLogin");
}

void AccountLoginSettings::Describe(Engine::TypeBuilder<AccountLoginSettings>& type) {
    // The names are plain strings: renaming a C++ member does not change them, and whatever looks
    // a member up by name depends on them.
    type.Base<OrlimGame::BaseSettingsAsset>()
        .Field("projectName", &AccountLoginSettings::projectName)
        .Field("webHost", &AccountLoginSettings::webHost)
        .Method("StartAntiSystem", &AccountLoginSettings::StartAntiSystem)
        .Method("Register", &AccountLoginSettings::Register)
        .Method("Login", &AccountLoginSettings::Login);
}

} // namespace FennicGameService::UserLogin
