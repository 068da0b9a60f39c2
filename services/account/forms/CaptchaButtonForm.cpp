/*
 * Sends an SMS code to the number in the linked phone form and keeps the button locked for a while
 * afterwards. A click disables the button and sends the request; a success starts the countdown,
 * and a failure shows its message on the phone form's tip line. The gettingCaptcha flag is true
 * while the countdown runs, and both the button's state and its label depend on it.
 */
#include "services/account/forms/CaptchaButtonForm.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/Visitor.h"
#include "services/account/forms/InputForms.h"
#include "services/online/modules/UserModule.h"

#include <fmt/core.h>

namespace FennicGameService {

// The link is tested first, so an unset phone form means no code can be asked for; callers may use
// relationInputForm once this has returned true.
bool CaptchaButtonForm::CanGetCaptcha() const {
    return relationInputForm && relationInputForm->CheckInput() && !gettingCaptcha;
}

void CaptchaButtonForm::SetCaptchaButton(bool active) {
    if (button_GetCaptcha) {
        button_GetCaptcha->SetInteractable(active);
    }
    // During a count the label belongs to Wait, so a call from CheckRelationInput changes the
    // button and leaves the remaining seconds on show.
    if (!gettingCaptcha && text_Captcha) {
        text_Captcha->SetText(getCaptchaStr);
    }
}

void CaptchaButtonForm::UrlToGetCaptcha() {
    // Checked again on the click, because Wait enables the button at its end without looking at
    // the phone number.
    if (!CanGetCaptcha()) {
        return;
    }
    SetCaptchaButton(false);
    PhoneForm form;
    form.phone = relationInputForm->InputStr();
    OrlimGame::Visitor::user().SendSms(form, Engine::Bind(this, &CaptchaButtonForm::Sent),
                                       Engine::Bind(this, &CaptchaButtonForm::NotSent));
}

void CaptchaButtonForm::Sent(const SuccessResponse& /*reply*/) {
    // Not a routine of this script: the count goes on while the page is hidden, and ends with the object.
    std::weak_ptr<Engine::Object> self = weak_from_this();
    // The predicate holds a weak pointer, so the scheduled count does not keep the object alive.
    // It turns false once the object is gone or marked destroyed.
    Engine::Application::Current()->Scheduler().Start(Wait(), [self] {
        auto pinned = self.lock();
        return pinned && !pinned->IsDestroyed();
    });
}

void CaptchaButtonForm::NotSent(const FailResponse& fail) {
    if (relationInputForm) {
        relationInputForm->ShowTip(fail.message);
    }
}

// With waitTime at 60 the label ends in 60 down to 1 seconds, one unscaled second apart. A
// waitTime of 0 skips the loop and releases the button straight away.
Engine::Task<> CaptchaButtonForm::Wait() {
    gettingCaptcha = true;
    for (unsigned left = waitTime; left > 0; --left) {
        if (text_Captcha) {
            text_Captcha->SetText(fmt::format("{0}({1}秒)", getCaptchaOverStr, left));
        }
        co_await Engine::DelayUnscaled(1.0);
    }
    // Must be cleared before the call below, which restores the label's normal text when no count
    // is running.
    gettingCaptcha = false;
    SetCaptchaButton(true);
}

void CaptchaButtonForm::Describe(Engine::TypeBuilder<CaptchaButtonForm>& type) {
    type.Base<Engine::Script>()
        .Field("waitTime", &CaptchaButtonForm::waitTime)
        .Field("button_GetCaptcha", &CaptchaButtonForm::button_GetCaptcha)
        .Field("text_Captcha", &CaptchaButtonForm::text_Captcha)
        .Field("relationInputForm", &CaptchaButtonForm::relationInputForm)
        .Field("getCaptchaStr", &CaptchaButtonForm::getCaptchaStr)
        .Field("getCaptchaOverStr", &CaptchaButtonForm::getCaptchaOverStr)
        .Method("Init", &CaptchaButtonForm::Init)
        .Method("CheckRelationInput", &CaptchaButtonForm::CheckRelationInput)
        .Method("UrlToGetCaptcha", &CaptchaButtonForm::UrlToGetCaptcha);
}

} // namespace FennicGameService
