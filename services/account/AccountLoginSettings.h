#pragma once

#include "framework/core/settings/BaseSettingsAsset.h"

#include <memory>
#include <string>

namespace FennicGameService::UserLogin {

/// The account login's settings asset, "AccountLoginSettings": the project the service knows the game by, and the
/// hosts of the pages the login links to.
class AccountLoginSettings : public OrlimGame::BaseSettingsAsset {
public:
    /// Must be filled in: the account system refuses to start without it.
    std::string projectName;
    /// The maker's web host, which serves the user agreement and the privacy policy.
    std::string webHost = "https://www.example.com";
    /// Whether this build has the account login at all.
    static constexpr bool supportAccountLoginSystem = true;

    /// The asset of the running application, loaded on first use and kept; none when the pack lacks it.
    static std::shared_ptr<AccountLoginSettings> Instance();

    /// Starts the account system with this project, landscape, test mode off.
    void StartAntiSystem();
    void Register();
    void Login();

    static void Describe(Engine::TypeBuilder<AccountLoginSettings>& type);
};

} // namespace FennicGameService::UserLogin
