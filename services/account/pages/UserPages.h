#pragma once

#include "engine/scene/Script.h"
#include "services/online/client/RequestManager.h"

namespace Engine {
class Label;
} // namespace Engine

namespace FennicGameService {

class AccountInputForm;
class AccountLoginInputForm;
class CaptchaButtonForm;
class CaptchaInputForm;
class ConfirmPasswordInputForm;
class PasswordInputForm;
class PhoneInputForm;

using PageSuccess = SuccessHandle<BaseResponse>;

/// One mode of an account backdrop: its forms, the check that lets its action run, and the request it sends. Its
/// messages show in its tip line for 3 seconds.
class UI_UserModeBase : public Engine::Script {
public:
    /// Shown on the backdrop's switch label while this page is shown.
    std::string switchStr;
    Engine::Ref<Engine::Label> tipsText;
    bool checkAction = false;

    bool CheckAction() const { return checkAction; }
    virtual void Init() = 0;
    /// Sends the page's request; false when its inputs do not pass.
    virtual bool UserUrl(PageSuccess successHandle, FailHandle failHandle) = 0;
    virtual void CheckInputToAction() = 0;
    virtual void UrlSuccess(const BaseResponse& form, const PageSuccess& successHandle);
    virtual void UrlFail(const FailResponse& form, const FailHandle& failHandle);
    void ShowTips(const std::string& text);

    static void Describe(Engine::TypeBuilder<UI_UserModeBase>& type);

private:
    Engine::Task<> ClearTips();
    Engine::Routine clearing;
};

/// Logs in with an account and a password, or with the stored token.
class UI_AccountLogin : public UI_UserModeBase {
public:
    Engine::Ref<AccountLoginInputForm> accountInput;
    Engine::Ref<PasswordInputForm> passwordInput;

    void Init() override;
    bool UserUrl(PageSuccess successHandle, FailHandle failHandle) override;
    void CheckInputToAction() override;
    void AutoLogin();

    static void Describe(Engine::TypeBuilder<UI_AccountLogin>& type);

private:
    void LoggedIn(const BaseResponse& reply);
    void Refused(const FailResponse& fail);
};

/// Logging in by phone and SMS code, which the service no longer offers: the page checks its inputs and sends
/// nothing.
class UI_PhoneLogin : public UI_UserModeBase {
public:
    Engine::Ref<PhoneInputForm> phoneInput;
    Engine::Ref<CaptchaInputForm> captchaInput;
    Engine::Ref<CaptchaButtonForm> captchaButton;
    bool gettingCaptcha = false;

    void Init() override;
    bool UserUrl(PageSuccess successHandle, FailHandle failHandle) override;
    void CheckInputToAction() override;

    static void Describe(Engine::TypeBuilder<UI_PhoneLogin>& type);
};

/// Registers an account with a password typed twice.
class UI_AccountRegister : public UI_UserModeBase {
public:
    Engine::Ref<AccountInputForm> accountInput;
    Engine::Ref<PasswordInputForm> passwordInput;
    Engine::Ref<ConfirmPasswordInputForm> confirmPasswordInput;

    void Init() override;
    bool UserUrl(PageSuccess successHandle, FailHandle failHandle) override;
    void CheckInputToAction() override;

    static void Describe(Engine::TypeBuilder<UI_AccountRegister>& type);

private:
    void Registered(const SuccessResponse& reply);
    void Refused(const FailResponse& fail);
};

/// Registers by phone number and SMS code, with the page's fixed registration password.
class UI_PhoneRegister : public UI_UserModeBase {
public:
    Engine::Ref<PhoneInputForm> phoneInput;
    Engine::Ref<CaptchaInputForm> captchaInput;
    Engine::Ref<CaptchaButtonForm> captchaButton;
    bool gettingCaptcha = false;
    /// Eight digits, sent as the password of every phone registration.
    std::string registerPassword = "20240601";

    void Init() override;
    bool UserUrl(PageSuccess successHandle, FailHandle failHandle) override;
    void CheckInputToAction() override;

    static void Describe(Engine::TypeBuilder<UI_PhoneRegister>& type);

private:
    void Registered(const SuccessResponse& reply);
    void Refused(const FailResponse& fail);
};

} // namespace FennicGameService
