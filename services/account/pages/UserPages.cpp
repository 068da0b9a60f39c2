/*
 * Drives four account pages that share one pattern. CheckInputToAction runs the checks of the
 * page's forms and stores the result in checkAction; UserUrl reads that flag and, when it is set,
 * acts on the typed text. The check therefore has to run again after an input changes and before
 * UserUrl. Where a request is sent, its answer comes back to the page's own bound methods, which
 * report it through ShowTips.
 */
#include "services/account/pages/UserPages.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "framework/core/Visitor.h"
#include "services/account/forms/CaptchaButtonForm.h"
#include "services/account/forms/InputForms.h"
#include "services/online/modules/UserModule.h"

namespace FennicGameService {
namespace {

/// Runs every check, so that all failing tips show at once.
bool AllPass(std::initializer_list<InputFormBase*> forms) {
    // A null form counts as failed, so a page with an unassigned input can't send its request. An
    // empty list passes.
    bool passed = true;
    for (InputFormBase* form : forms) {
        // The check stands left of `passed` on purpose: with the operands swapped, && would skip
        // every form after the first failure and its tip would not show.
        passed = (form && form->CheckToTips()) && passed;
    }
    return passed;
}

// A missing form is skipped here, so the page's other forms are still initialised.
template <typename F>
void InitForm(const Engine::Ref<F>& form) {
    if (form) {
        form->Init();
    }
}

} // namespace

// The page base.

void UI_UserModeBase::UrlSuccess(const BaseResponse& form, const PageSuccess& successHandle) {
    if (successHandle) {
        successHandle(form);
    }
    // The caller's handler runs first, then the inputs are checked again, so checkAction reflects
    // what the forms hold after the handler has done its work.
    Engine::Log::Info("{}", form.message);
    CheckInputToAction();
}

void UI_UserModeBase::UrlFail(const FailResponse& form, const FailHandle& failHandle) {
    if (failHandle) {
        failHandle(form);
    }
}

void UI_UserModeBase::ShowTips(const std::string& text) {
    if (!tipsText) {
        return;
    }
    tipsText->SetText(text);
    // The earlier countdown has to stop, or it would wipe the newer text: with tips at 0 and 2
    // seconds, the second would vanish at 3 instead of 5.
    if (clearing) {
        StopRoutine(clearing);
    }
    clearing = StartRoutine(ClearTips());
}

Engine::Task<> UI_UserModeBase::ClearTips() {
    co_await Engine::Delay(3.0);
    // Tested again because the label may have gone during the wait.
    if (tipsText) {
        tipsText->SetText("");
    }
}

void UI_UserModeBase::Describe(Engine::TypeBuilder<UI_UserModeBase>& type) {
    type.Base<Engine::Script>()
        .Field("switchStr", &UI_UserModeBase::switchStr)
        .Field("tipsText", &UI_UserModeBase::tipsText);
}

// Account login.

void UI_AccountLogin::Init() {
    InitForm(accountInput);
    InitForm(passwordInput);
}

void UI_AccountLogin::CheckInputToAction() {
    checkAction = AllPass({accountInput.TryGet(), passwordInput.TryGet()});
}

bool UI_AccountLogin::UserUrl(PageSuccess /*successHandle*/, FailHandle /*failHandle*/) {
    // The flag comes from the last check, not from the text as it is now. When it is set, both
    // forms were present at that check, which is why they are used below without a null test.
    if (!checkAction) {
        return false;
    }
    AccountPasswordForm form;
    form.operateType = 0;
    form.account = accountInput->InputStr();
    form.password = passwordInput->InputStr();
    // The caller's two handlers are not used; the outcome goes to LoggedIn or Refused. The lambda
    // adapts the reply type, so that LoggedIn, which takes the base response, serves both this
    // login and the token login. The returned true means the request was handed over, not that the
    // login succeeded.
    OrlimGame::Visitor::user().Login(
        form,
        SuccessHandle<LoginSuccessResponse>([self = Engine::Bind(this, &UI_AccountLogin::LoggedIn)](
                                                const LoginSuccessResponse& reply) { self(reply); }),
        Engine::Bind(this, &UI_AccountLogin::Refused));
    return true;
}

void UI_AccountLogin::AutoLogin() {
    UserModule& user = OrlimGame::Visitor::user();
    const std::string token = user.Token();
    // Without a stored token nothing is sent, and the tip asks the player to log in again.
    if (token.empty()) {
        ShowTips("Token不存在，请重新登录");
        return;
    }
    user.LoginWithToken(token,
                        SuccessHandle<TokenLoginResponse>([self = Engine::Bind(this, &UI_AccountLogin::LoggedIn)](
                                                              const TokenLoginResponse& reply) { self(reply); }),
                        Engine::Bind(this, &UI_AccountLogin::Refused));
}

void UI_AccountLogin::LoggedIn(const BaseResponse& /*reply*/) {
    // The id is read from the user module and not from the reply, so the module must have stored
    // it before it calls this handler.
    ShowTips("登录成功：" + OrlimGame::Visitor::user().UserId());
}

void UI_AccountLogin::Refused(const FailResponse& fail) {
    ShowTips(fail.message);
}

void UI_AccountLogin::Describe(Engine::TypeBuilder<UI_AccountLogin>& type) {
    type.Base<UI_UserModeBase>()
        .Field("accountInput", &UI_AccountLogin::accountInput)
        .Field("passwordInput", &UI_AccountLogin::passwordInput)
        .Method("AutoLogin", &UI_AccountLogin::AutoLogin);
}

// Phone login.

void UI_PhoneLogin::Init() {
    InitForm(phoneInput);
    InitForm(captchaInput);
    InitForm(captchaButton);
}

void UI_PhoneLogin::CheckInputToAction() {
    checkAction = AllPass({phoneInput.TryGet(), captchaInput.TryGet()});
    if (captchaButton) {
        // The button follows its own CanGetCaptcha and not checkAction, which also demands a code
        // that the player can type only after asking for one.
        captchaButton->SetCaptchaButton(captchaButton->CanGetCaptcha());
    }
}

bool UI_PhoneLogin::UserUrl(PageSuccess /*successHandle*/, FailHandle /*failHandle*/) {
    if (!checkAction) {
        return false;
    }
    // Passing inputs lead only to this log entry: neither handler is called, and true says no more
    // than that the inputs passed.
    Engine::Log::Error("该接口已经移除");
    return true;
}

void UI_PhoneLogin::Describe(Engine::TypeBuilder<UI_PhoneLogin>& type) {
    type.Base<UI_UserModeBase>()
        .Field("phoneInput", &UI_PhoneLogin::phoneInput)
        .Field("captchaInput", &UI_PhoneLogin::captchaInput)
        .Field("captchaButton", &UI_PhoneLogin::captchaButton);
}

// Account registration.

void UI_AccountRegister::Init() {
    InitForm(accountInput);
    InitForm(passwordInput);
}

void UI_AccountRegister::CheckInputToAction() {
    // The confirmation takes part in this check only; the request in UserUrl carries the text of
    // passwordInput alone.
    checkAction = AllPass({accountInput.TryGet(), passwordInput.TryGet(), confirmPasswordInput.TryGet()});
}

bool UI_AccountRegister::UserUrl(PageSuccess /*successHandle*/, FailHandle /*failHandle*/) {
    if (!checkAction) {
        return false;
    }
    OrlimGame::Visitor::user().Register(
        AccountPasswordRegisterForm(accountInput->InputStr(), passwordInput->InputStr(), "测试"),
        Engine::Bind(this, &UI_AccountRegister::Registered), Engine::Bind(this, &UI_AccountRegister::Refused));
    return true;
}

void UI_AccountRegister::Registered(const SuccessResponse& /*reply*/) {
    // Registering does not log the player in, so the tip sends them back to the login page.
    ShowTips("注册成功，请返回登录");
}

void UI_AccountRegister::Refused(const FailResponse& fail) {
    ShowTips("注册失败：" + fail.message);
}

void UI_AccountRegister::Describe(Engine::TypeBuilder<UI_AccountRegister>& type) {
    type.Base<UI_UserModeBase>()
        .Field("accountInput", &UI_AccountRegister::accountInput)
        .Field("passwordInput", &UI_AccountRegister::passwordInput)
        .Field("confirmPasswordInput", &UI_AccountRegister::confirmPasswordInput);
}

// Phone registration.

void UI_PhoneRegister::Init() {
    InitForm(phoneInput);
    InitForm(captchaInput);
    InitForm(captchaButton);
}

void UI_PhoneRegister::CheckInputToAction() {
    // Both forms have to be present and pass before UserUrl may read them; the button has no part
    // in this result.
    checkAction = AllPass({phoneInput.TryGet(), captchaInput.TryGet()});
    if (captchaButton) {
        captchaButton->SetCaptchaButton(captchaButton->CanGetCaptcha());
    }
}

bool UI_PhoneRegister::UserUrl(PageSuccess /*successHandle*/, FailHandle /*failHandle*/) {
    if (!checkAction) {
        return false;
    }
    OrlimGame::Visitor::user().Register(
        PhoneCaptchaRegisterForm(phoneInput->InputStr(), captchaInput->InputStr(), registerPassword),
        Engine::Bind(this, &UI_PhoneRegister::Registered), Engine::Bind(this, &UI_PhoneRegister::Refused));
    return true;
}

void UI_PhoneRegister::Registered(const SuccessResponse& /*reply*/) {
    ShowTips("注册成功，请返回登录");
}

void UI_PhoneRegister::Refused(const FailResponse& fail) {
    ShowTips("注册失败：" + fail.message);
}

void UI_PhoneRegister::Describe(Engine::TypeBuilder<UI_PhoneRegister>& type) {
    type.Base<UI_UserModeBase>()
        .Field("phoneInput", &UI_PhoneRegister::phoneInput)
        .Field("captchaInput", &UI_PhoneRegister::captchaInput)
        .Field("captchaButton", &UI_PhoneRegister::captchaButton)
        .Field("registerPassword", &UI_PhoneRegister::registerPassword);
}

} // namespace FennicGameService
