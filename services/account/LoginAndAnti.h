#pragma once

#include "services/account/UserLoginWindow.h"

namespace FennicGameService::UserLogin {

/// The game's road into play: the compliance module's kind tips first, then the login window, and after a login
/// the player's birthday and the compliance checks for that player, then the caller's callbacks.
class LoginAndAnti {
public:
    LoginAndAnti() = delete;

    /// Keeps both callbacks (either may be empty) for the rest of the run.
    static void OpenLoginWindow(LoginSuccessHandle success, FailHandle failed);
    static void OpenKindTipsWindow();
    static void LoginSuccess(const LoginSuccessResponse& reply);
    static void LoginFailed(const FailResponse& fail);
    /// The birthday of a player who registered a real name goes to the compliance records.
    static void ResaveBirthDayEvent(const LoginSuccessResponse& reply);
    static void ResaveBirthDay(const std::string& birthday);
    static void StartAnti(const std::string& userId);
};

} // namespace FennicGameService::UserLogin
