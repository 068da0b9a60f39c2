#include "services/account/UserLoginWindow.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Visitor.h"
#include "services/account/ALGUIControl.h"
#include "services/account/InformationWindow.h"
#include "services/account/InputTextItem.h"
#include "services/account/LoginConfig.h"
#include "services/account/LoginMemory.h"
#include "services/account/TipMessageBox.h"
#include "services/account/UserRegisterWindow.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/online/modules/UserModule.h"

namespace FennicGameService::UserLogin {
namespace {

/// The callbacks of the window's last opening, which a reopening keeps.
struct LastOpening {
    LoginSuccessHandle success;
    FailHandle failed;
};

LastOpening& Last() {
    return OrlimGame::WindowKit::RunState<LastOpening>();
}

template <typename T>
T ArgumentOr(const ScreenArgs& args, size_t index) {
    if (index < args.size()) {
        if (const T* value = std::any_cast<T>(&args[index])) {
            return *value;
        }
    }
    return T();
}

} // namespace

void UserLoginWindow::RegisterWindow() {
    ALGUIControl::RegisterWindow({.screenName = WindowName, .resourceName = TemplateName});
}

void UserLoginWindow::Open(LoginSuccessHandle success, FailHandle failed, bool closeCurrent) {
    ALGUIControl::OpenWindow(WindowName, closeCurrent, {std::any(std::move(success)), std::any(std::move(failed))});
}

void UserLoginWindow::Open(LoginSuccessHandle success, bool closeCurrent) {
    ALGUIControl::OpenWindow(WindowName, closeCurrent, {std::any(std::move(success))});
}

void UserLoginWindow::Open(bool closeCurrent) {
    ALGUIControl::OpenWindow(WindowName, closeCurrent, {std::any()});
}

void UserLoginWindow::Reopen(bool closeCurrent) {
    Open(Last().success, Last().failed, closeCurrent);
}

bool UserLoginWindow::IsOpen() {
    return ALGUIControl::IsWindowShow(WindowName);
}

void UserLoginWindow::LoginByToken(SuccessHandle<TokenLoginResponse> success, FailHandle fail) {
    UserModule& user = OrlimGame::Visitor::user();
    user.LoginWithToken(user.Token(), std::move(success), std::move(fail));
}

void UserLoginWindow::OnShowIng(const ScreenArgs& args) {
    loginSuccess = ArgumentOr<LoginSuccessHandle>(args, 0);
    if (args.size() > 1) {
        loginFailed = ArgumentOr<FailHandle>(args, 1);
    }
    Last() = {loginSuccess, loginFailed};
    const std::string storedAccount = LoginMemory::Account();
    const std::string storedPassword = LoginMemory::Password();
    if (account) {
        account->SetInpuValue(storedAccount);
    }
    if (passWord) {
        passWord->SetInpuValue(storedPassword);
    }
    if (agreementBtn) {
        agreementBtn->SetIsOn(!storedAccount.empty());
    }
    if (agreeSavedPassBtn) {
        agreeSavedPassBtn->SetIsOn(!storedPassword.empty());
    }
}

void UserLoginWindow::ClickConfirmBtn() {
    if (!agreementBtn || !agreementBtn->IsOn()) {
        InformationWindow::Open("登录失败", "请阅读并同意协议");
        return;
    }
    OrlimGame::AntiAddiction::AntiAddictionSystem::CleanRegisterInfo();
    OrlimGame::Visitor::user().Login(
        account ? account->GetInputValue() : std::string(), passWord ? passWord->GetInputValue() : std::string(),
        Engine::Bind(this, &UserLoginWindow::LoginSuccess), Engine::Bind(this, &UserLoginWindow::LoginFailure));
}

void UserLoginWindow::LoginSuccess(const LoginSuccessResponse& reply) {
    LoginMemory::SetAccount(account ? account->GetInputValue() : std::string());
    const bool remember = agreeSavedPassBtn && agreeSavedPassBtn->IsOn();
    LoginMemory::SetPassword(remember && passWord ? passWord->GetInputValue() : std::string());
    ALGUIControl::CloseWindow(WindowName);
    // Copied: the callback may open this window again and replace it.
    if (LoginSuccessHandle success = loginSuccess) {
        success(reply);
    }
    TipMessageBox::Open(false, {std::any(reply)});
}

void UserLoginWindow::LoginFailure(const FailResponse& fail) {
    Engine::Log::Info("登录失败");
    Engine::Log::Info("{}", fail.code);
    Engine::Log::Info("{}", fail.message);
    OrlimGame::Visitor::user().SetToken("");
    if (FailHandle failed = loginFailed) {
        failed(fail);
    }
    InformationWindow::Open("登录失败", fail.message);
    LoginMemory::SetAccount("");
    LoginMemory::SetPassword("");
}

void UserLoginWindow::ClickRegister() {
    UserRegisterWindow::Open(true);
}

void UserLoginWindow::ClickForgotPassword() {
    LoginConfig::ForgotPassword();
}

void UserLoginWindow::Exit() {
    Engine::Application::Current()->RequestQuit();
}

void UserLoginWindow::Describe(Engine::TypeBuilder<UserLoginWindow>& type) {
    type.Base<ALWindow>()
        .Field("account", &UserLoginWindow::account)
        .Field("passWord", &UserLoginWindow::passWord)
        .Field("agreementBtn", &UserLoginWindow::agreementBtn)
        .Field("agreeSavedPassBtn", &UserLoginWindow::agreeSavedPassBtn)
        .Method("ClickConfirmBtn", &UserLoginWindow::ClickConfirmBtn)
        .Method("ClickRegister", &UserLoginWindow::ClickRegister)
        .Method("ClickForgotPassword", &UserLoginWindow::ClickForgotPassword)
        .Method("Exit", &UserLoginWindow::Exit);
}

} // namespace FennicGameService::UserLogin
