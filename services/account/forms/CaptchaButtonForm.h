#pragma once

#include "engine/scene/Script.h"
#include "services/online/client/RequestManager.h"
#include "services/online/modules/ServiceReplies.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace FennicGameService {

class PhoneInputForm;

/// The button that sends an SMS code to the phone form's number, then counts down in real time before another
/// may be asked for. The count goes on while its page is hidden.
class CaptchaButtonForm : public Engine::Script {
public:
    unsigned waitTime = 60;
    Engine::Ref<Engine::Button> button_GetCaptcha;
    Engine::Ref<Engine::Label> text_Captcha;
    /// The phone form whose number receives the code.
    Engine::Ref<PhoneInputForm> relationInputForm;
    std::string getCaptchaStr = "发送短信验证码";
    std::string getCaptchaOverStr = "已发送验证码短信";
    bool gettingCaptcha = false;

    /// The phone number passes and no count runs.
    bool CanGetCaptcha() const;
    void Init() { SetCaptchaButton(false); }
    void SetCaptchaButton(bool active);
    void CheckRelationInput() { SetCaptchaButton(CanGetCaptcha()); }
    void UrlToGetCaptcha();

    static void Describe(Engine::TypeBuilder<CaptchaButtonForm>& type);

private:
    void Sent(const SuccessResponse& reply);
    void NotSent(const FailResponse& fail);
    Engine::Task<> Wait();
};

} // namespace FennicGameService
