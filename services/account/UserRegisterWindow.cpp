/*
 * Runs a registration form: it checks the inputs, asks for an SMS code and sends the account to
 * the user module. Each input is checked twice, by its own onCheckFormat event, which marks the
 * field, and again on confirm, where the first failure opens a dialog and nothing is sent. The
 * format rules are fetched anew for each check. Asking for a code starts a countdown routine that
 * holds the send button disabled; it shares smsIsBusy, the button and its label with the rest of
 * the window, and is stopped when the window is destroyed. A successful registration closes this
 * window and opens the login.
 */
#include "services/account/UserRegisterWindow.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Visitor.h"
#include "services/account/ALGUIControl.h"
#include "services/account/AccountLoginSystem.h"
#include "services/account/InformationWindow.h"
#include "services/account/InputTextItem.h"
#include "services/online/client/ServiceConfig.h"
#include "services/online/modules/MessageModules.h"
#include "services/online/modules/UserModule.h"

#include <cmath>

using namespace FennicGameService;
using namespace FennicGameService::UserLogin;

namespace {

/// The rules of the pack, or the built-in ones when it lacks them.
std::shared_ptr<ServiceFormatConfig> Rules() {
    auto rules = ServiceFormatConfig::Instance();
    return rules ? rules : std::make_shared<ServiceFormatConfig>();
}

// An unset item reads as empty text, so callers can run the format checks without testing the
// pointer first.
std::string TextOf(const Engine::Ref<InputTextItem>& item) {
    return item ? item->GetInputValue() : std::string();
}

} // namespace

void UserRegisterWindow::RegisterWindow() {
    ALGUIControl::RegisterWindow({.screenName = WindowName, .resourceName = TemplateName});
}

void UserRegisterWindow::Open(bool closeCurrent) {
    ALGUIControl::OpenWindow(WindowName, closeCurrent, {});
}

bool UserRegisterWindow::IsOpen() {
    return ALGUIControl::IsWindowShow(WindowName);
}

// Static, so a registration can be sent without an open window. Nothing is validated here;
// ClickConfirmBtn does that before calling. Both handles are taken by value and moved on into the
// request.
void UserRegisterWindow::Register(const std::string& accountID, const std::string& password,
                                  const std::string& nickname, const std::string& phone, const std::string& captcha,
                                  SuccessHandle<SuccessResponse> successHandle, FailHandle failHandle) {
    OrlimGame::Visitor::user().Register(AccountPasswordRegisterForm(accountID, password, nickname, phone, captcha),
                                        std::move(successHandle), std::move(failHandle));
}

void UserRegisterWindow::OnAwake() {
    if (eyeBtn) {
        eyeBtn->onValueChanged.Add(Engine::Bind(this, &UserRegisterWindow::ClickEyeBtnEvent));
    }
}

void UserRegisterWindow::OnStart() {
    if (account) {
        account->onCheckFormat.Add(Engine::Bind(this, &UserRegisterWindow::CheckAccount));
    }
    if (passWord) {
        passWord->onCheckFormat.Add(Engine::Bind(this, &UserRegisterWindow::CheckPassWord));
    }
    if (phoneNumber) {
        phoneNumber->onCheckFormat.Add(Engine::Bind(this, &UserRegisterWindow::CheckPhone));
    }
}

// Undoes the subscriptions of OnStart with the same object and method pairs, so a handler added
// there needs its counterpart here. The items are tested again because each of them may be unset.
void UserRegisterWindow::OnDestroy() {
    if (account) {
        account->onCheckFormat.Remove(Engine::Bind(this, &UserRegisterWindow::CheckAccount));
    }
    if (passWord) {
        passWord->onCheckFormat.Remove(Engine::Bind(this, &UserRegisterWindow::CheckPassWord));
    }
    if (phoneNumber) {
        phoneNumber->onCheckFormat.Remove(Engine::Bind(this, &UserRegisterWindow::CheckPhone));
    }
    // Ends a countdown still waiting in SmsWait, which would otherwise resume and touch the
    // members of a destroyed window.
    StopAllRoutines();
}

// Called through the item's own event, which OnStart subscribes to when the item is set; that is
// why the pointer is used here without a test. CheckPassWord and CheckPhone rest on the same
// condition.
void UserRegisterWindow::CheckAccount() {
    if (!Rules()->CheckMatchForAccount(TextOf(account))) {
        account->SetErrorMessage(accountFormatErrorMsg);
    }
}

void UserRegisterWindow::CheckPassWord() {
    if (!Rules()->CheckMatchForPassWord(TextOf(passWord))) {
        passWord->SetErrorMessage(passWordFormatErrorMsg);
    }
}

void UserRegisterWindow::CheckPhone() {
    if (!Rules()->CheckMatchForPhone(TextOf(phoneNumber))) {
        phoneNumber->SetErrorMessage(phoneFormatErrorMsg);
    }
}

// Reads each field once into a local, so the text that was checked is exactly the text that is
// sent. The checks form one chain, so a single message is shown even when several inputs are
// wrong: with the agreement off and a bad phone number, the dialog speaks of the agreement.
void UserRegisterWindow::ClickConfirmBtn() {
    auto rules = Rules();
    const std::string accountText = TextOf(account);
    const std::string passwordText = TextOf(passWord);
    const std::string phoneText = TextOf(phoneNumber);
    const std::string codeText = TextOf(verificationCode);
    // Points into one of the message members, which stay unchanged until the dialog is opened;
    // null means that every check passed.
    const char* failed = nullptr;
    // A missing toggle counts as not agreed, so a window without one can't register.
    if (!agreementBtn || !agreementBtn->IsOn()) {
        failed = agreementErrorMsg.c_str();
    } else if (!rules->CheckMatchForAccount(accountText)) {
        failed = accountFormatErrorMsg.c_str();
    } else if (!rules->CheckMatchForPassWord(passwordText)) {
        failed = passWordFormatErrorMsg.c_str();
    } else if (!rules->CheckMatchForPhone(phoneText)) {
        failed = phoneFormatErrorMsg.c_str();
    } else if (codeText.empty()) {
        failed = verificationCodeErrorMsg.c_str();
    }
    if (failed) {
        InformationWindow::Open(dialogTitle, failed);
        return;
    }
    // The window has no nickname input, so an empty one is sent.
    Register(accountText, passwordText, "", phoneText, codeText,
             Engine::Bind(this, &UserRegisterWindow::RegisterSuccess),
             Engine::Bind(this, &UserRegisterWindow::RegisterFail));
}

void UserRegisterWindow::RegisterSuccess(const SuccessResponse& /*reply*/) {
    Engine::Log::Info("注册成功 打开登录窗口");
    ALGUIControl::CloseWindow(WindowName);
    AccountLoginSystem::OpenLoginWindow();
}

void UserRegisterWindow::RegisterFail(const FailResponse& fail) {
    InformationWindow::Open(dialogTitle, fail.message);
}

// The phone number is checked before the countdown starts, so a mistyped number costs the player
// no waiting time.
void UserRegisterWindow::ClickSendSmsBtn() {
    const std::string phone = TextOf(phoneNumber);
    if (!Rules()->CheckMatchForPhone(phone)) {
        InformationWindow::Open(dialogTitle, phoneFormatErrorMsg);
        return;
    }
    // A count left from an earlier click is stopped first; two routines running together would
    // both write the label, and the older one would enable the button too early.
    StopAllRoutines();
    // The count starts with the request rather than with its reply, so the wait runs from the
    // click.
    smsWait = StartRoutine(SmsWait());
    OrlimGame::Visitor::captchaModule().SendSmsByPhone(phone, Engine::Bind(this, &UserRegisterWindow::SmsSuccess),
                                                       Engine::Bind(this, &UserRegisterWindow::SmsFail));
}

void UserRegisterWindow::SmsSuccess(const SendSmsSuccessResponse& /*reply*/) {
    Engine::Log::Info("请求验证码，发送成功");
}

void UserRegisterWindow::SmsFail(const FailResponse& fail) {
    InformationWindow::Open(dialogTitle, fail.message);
}

// Counts down once a second on the send button's label. With secound at 60 the label shows 60 down
// to 1 and the button returns after 60 delays. Button and label are tested at each use, so the
// count also works without them.
Engine::Task<> UserRegisterWindow::SmsWait() {
    smsIsBusy = true;
    if (sendSmsBtn) {
        sendSmsBtn->SetInteractable(false);
    }
    // Rounds up, so a fraction never shortens the wait: 2.5 gives 3, 2, 1. Zero or a negative
    // value skips the loop and enables the button at once.
    for (int left = static_cast<int>(std::ceil(secound)); left > 0; --left) {
        if (sendSmsBtnText) {
            sendSmsBtnText->SetText(std::to_string(left));
        }
        co_await Engine::Delay(1.0);
    }
    if (sendSmsBtn) {
        sendSmsBtn->SetInteractable(true);
    }
    smsIsBusy = false;
    if (sendSmsBtnText) {
        sendSmsBtnText->SetText("获取");
    }
}

void UserRegisterWindow::ClickBackBtn() {
    AccountLoginSystem::OpenLoginWindow();
}

// On shows the password as typed, off masks it. Just the content type of the field changes here,
// not its text.
void UserRegisterWindow::ClickEyeBtnEvent(bool isOn) {
    if (passWord) {
        passWord->SetContentType(isOn ? Engine::TextField::ContentType::Standard
                                      : Engine::TextField::ContentType::Password);
    }
}

// Binds members to the string names by which they are looked up. The three click methods are
// listed because no code here subscribes them, while ClickEyeBtnEvent and the format checks are
// attached in OnAwake and OnStart and need no entry.
void UserRegisterWindow::Describe(Engine::TypeBuilder<UserRegisterWindow>& type) {
    type.Base<ALWindow>()
        .Field("accountFormatErrorMsg", &UserRegisterWindow::accountFormatErrorMsg)
        .Field("passWordFormatErrorMsg", &UserRegisterWindow::passWordFormatErrorMsg)
        .Field("phoneFormatErrorMsg", &UserRegisterWindow::phoneFormatErrorMsg)
        .Field("verificationCodeErrorMsg", &UserRegisterWindow::verificationCodeErrorMsg)
        .Field("agreementErrorMsg", &UserRegisterWindow::agreementErrorMsg)
        .Field("dialogTitle", &UserRegisterWindow::dialogTitle)
        .Field("account", &UserRegisterWindow::account)
        .Field("passWord", &UserRegisterWindow::passWord)
        .Field("phoneNumber", &UserRegisterWindow::phoneNumber)
        .Field("verificationCode", &UserRegisterWindow::verificationCode)
        .Field("sendSmsBtn", &UserRegisterWindow::sendSmsBtn)
        .Field("sendSmsBtnText", &UserRegisterWindow::sendSmsBtnText)
        .Field("agreementBtn", &UserRegisterWindow::agreementBtn)
        .Field("eyeBtn", &UserRegisterWindow::eyeBtn)
        .Field("secound", &UserRegisterWindow::secound)
        .Method("ClickConfirmBtn", &UserRegisterWindow::ClickConfirmBtn)
        .Method("ClickSendSmsBtn", &UserRegisterWindow::ClickSendSmsBtn)
        .Method("ClickBackBtn", &UserRegisterWindow::ClickBackBtn);
}
