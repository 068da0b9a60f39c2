#pragma once

#include "services/account/ALKit.h"
#include "services/online/client/RequestManager.h"
#include "services/online/modules/ServiceReplies.h"

class InputTextItem;

namespace Engine {
class Button;
class Label;
class Toggle;
} // namespace Engine

/// The account registration window: account, password, phone number and the SMS code sent to it. It checks the
/// format rules before anything is sent, and opens the login window again after a registration.
class UserRegisterWindow : public FennicGameService::UserLogin::ALWindow {
public:
    static constexpr const char* WindowName = "UserRegister";
    static constexpr const char* TemplateName = "UserRegisterWindow";

    std::string accountFormatErrorMsg = "帐号格式错误：仅限英文字母、数字、下划线。长度5~16位";
    std::string passWordFormatErrorMsg = "密码格式错误：仅限英文字母、数字、下划线。长度8~16位";
    std::string phoneFormatErrorMsg = "手机号格式错误";
    std::string verificationCodeErrorMsg = "验证码不能为空";
    std::string agreementErrorMsg = "请阅读并同意协议";
    std::string dialogTitle = "错误";
    Engine::Ref<InputTextItem> account;
    Engine::Ref<InputTextItem> passWord;
    Engine::Ref<InputTextItem> phoneNumber;
    Engine::Ref<InputTextItem> verificationCode;
    Engine::Ref<Engine::Button> sendSmsBtn;
    Engine::Ref<Engine::Label> sendSmsBtnText;
    Engine::Ref<Engine::Toggle> agreementBtn;
    /// The toggle that shows the password as plain text while on.
    Engine::Ref<Engine::Toggle> eyeBtn;
    /// Seconds before another code may be asked for.
    float secound = 60;

    static void RegisterWindow();
    static void Open(bool closeCurrent);
    static bool IsOpen();
    static void Register(const std::string& accountID, const std::string& password, const std::string& nickname,
                         const std::string& phone, const std::string& captcha,
                         FennicGameService::SuccessHandle<FennicGameService::SuccessResponse> successHandle,
                         FennicGameService::FailHandle failHandle);

    bool SmsIsBusy() const { return smsIsBusy; }

    void ClickConfirmBtn();
    void ClickSendSmsBtn();
    void ClickBackBtn();
    void ClickEyeBtnEvent(bool isOn);

    static void Describe(Engine::TypeBuilder<UserRegisterWindow>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void CheckAccount();
    void CheckPassWord();
    void CheckPhone();
    void RegisterSuccess(const FennicGameService::SuccessResponse& reply);
    void RegisterFail(const FennicGameService::FailResponse& fail);
    void SmsSuccess(const FennicGameService::SendSmsSuccessResponse& reply);
    void SmsFail(const FennicGameService::FailResponse& fail);
    Engine::Task<> SmsWait();

    bool smsIsBusy = false;
    Engine::Routine smsWait;
};
