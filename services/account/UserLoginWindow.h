#pragma once

#include "services/account/ALKit.h"
#include "services/online/client/RequestManager.h"
#include "services/online/modules/ServiceReplies.h"

class InputTextItem;

namespace Engine {
class Toggle;
} // namespace Engine

namespace FennicGameService::UserLogin {

using LoginSuccessHandle = SuccessHandle<LoginSuccessResponse>;

/// The account login window: remembers the last account (and, when asked, the password), sends the login, and
/// hands a success to the callbacks it was opened with. It stays open until a login succeeds.
class UserLoginWindow : public ALWindow {
public:
    static constexpr const char* WindowName = "UserLogin";
    static constexpr const char* TemplateName = "UserLoginWindow";

    Engine::Ref<InputTextItem> account;
    Engine::Ref<InputTextItem> passWord;
    /// On: the player agrees to the user agreement and the privacy policy.
    Engine::Ref<Engine::Toggle> agreementBtn;
    /// On: the password is remembered.
    Engine::Ref<Engine::Toggle> agreeSavedPassBtn;
    LoginSuccessHandle loginSuccess;
    FailHandle loginFailed;

    /// Once a run, before any window opens.
    static void RegisterWindow();
    /// Opens it with [success, failed]; `closeCurrent` closes the current window first.
    static void Open(LoginSuccessHandle success, FailHandle failed, bool closeCurrent);
    /// With [success] alone.
    static void Open(LoginSuccessHandle success, bool closeCurrent);
    /// With [none].
    static void Open(bool closeCurrent);
    /// Opens it again with the callbacks of its last opening, as after a registration or going back.
    static void Reopen(bool closeCurrent);
    static bool IsOpen();
    static void LoginByToken(SuccessHandle<TokenLoginResponse> success, FailHandle fail);

    void ClickConfirmBtn();
    void ClickRegister();
    void ClickForgotPassword();
    void Exit();

    static void Describe(Engine::TypeBuilder<UserLoginWindow>& type);

protected:
    void OnShowIng(const ScreenArgs& args) override;

private:
    void LoginSuccess(const LoginSuccessResponse& reply);
    void LoginFailure(const FailResponse& fail);
};

} // namespace FennicGameService::UserLogin
