/*
 * Collects a name and card number, posts them to the verification service and acts on the verdict.
 * Input from the confirm button, from StartRequestRegister and from the static
 * Internal_RequestRegister all meets in RequestId, which lets one request run at a time. The
 * requesting flag is raised there and lowered in OnRealNameReply, and SetLoading mirrors it on
 * screen. Only an accepted verdict closes the window from the reply; the other outcomes show a
 * message and leave it open for another try.
 */
#include "services/compliance/windows/AddictionRegisterWindow.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/requests/AntiJson.h"
#include "services/compliance/requests/AntiRequests.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/widgets/AntiMessageBoard.h"

#include <algorithm>

namespace OrlimGame::AntiAddiction {

void AddictionRegisterWindow::Open() {
    AntiGUIControl::OpenWindow(WINDOW_NAME);
}

bool AddictionRegisterWindow::IsOpen() {
    // The list is taken by value, so the search works on a snapshot of the open windows.
    const std::vector<std::string> open = AntiGUIControl::CurrentWindowList();
    return std::find(open.begin(), open.end(), WINDOW_NAME) != open.end();
}

void AddictionRegisterWindow::Internal_RequestRegister(const std::string& cardName, const std::string& cardNum,
                                                       const std::string& ai, const std::string& userId) {
    Engine::Ref<AntiWindow> window = AntiGUIControl::GetWindow(WINDOW_NAME);
    // TryGet may give null, and dynamic_cast turns both null and a window of another type into
    // null, so the request is then dropped without a message.
    auto* registration = dynamic_cast<AddictionRegisterWindow*>(window.TryGet());
    if (registration && registration->IsOpened()) {
        registration->RequestId(cardName, cardNum, ai, userId);
    }
}

void AddictionRegisterWindow::StartRequestRegister(const std::string& cardName, const std::string& cardNum,
                                                   const std::string& ai, const std::string& userId) {
    RequestId(cardName, cardNum, ai, userId);
}

void AddictionRegisterWindow::OnAwake() {
    if (auto* button = confirmBtn.TryGet()) {
        button->OnClick().AddListener(Engine::Bind(this, &AddictionRegisterWindow::ClickConfirmBtn));
    }
    if (auto* button = cancelBtn.TryGet()) {
        button->OnClick().AddListener(Engine::Bind(this, &AddictionRegisterWindow::ClickCancelBtn));
    }
    // Clears whatever text the template's error label holds, so the window starts without an
    // error.
    CloseError();
}

void AddictionRegisterWindow::OnShowIng(const ScreenArgs& /*args*/) {
    UpdateRegisterTip();
    SetLoading(false);
}

void AddictionRegisterWindow::UpdateRegisterTip() {
    if (auto* label = registerTipText.TryGet()) {
        label->SetText(AntiSetting::RegisterTips());
    }
}

// Checks only that both fields are filled, the name first, so two empty fields report the name. A
// missing input field reads as empty text and stops at the same checks. The form of the number is
// left to the service's verdict.
void AddictionRegisterWindow::ClickConfirmBtn() {
    const std::string name = nameInputField ? nameInputField->Text() : std::string();
    const std::string number = idInputField ? idInputField->Text() : std::string();
    if (name.empty()) {
        ShowError("身份证姓名不能为空");
        return;
    }
    if (number.empty()) {
        ShowError("请输入正确的身份证号码");
        return;
    }
    RequestId(name, number, number, AntiAddictionSystem::Instance().UserId());
}

void AddictionRegisterWindow::ClickCancelBtn() {
    Engine::Log::Info("关闭游戏");
    CloseScreen();
    if (auto* app = Engine::Application::Current()) {
        app->RequestQuit();
    }
}

void AddictionRegisterWindow::ShowError(const std::string& content) {
    if (auto* label = errorText.TryGet()) {
        label->SetText(content);
    }
    // Without this cancel, an older timer would wipe a newer message early: with errors at 0 s and
    // 1.5 s, the first timer would clear the second text at 2 s instead of 3.5 s. The name must
    // match the one given to InvokeLater.
    CancelInvoke("CloseError");
    InvokeLater("CloseError", errorSeconds, [this] { CloseError(); });
}

void AddictionRegisterWindow::CloseError() {
    if (auto* label = errorText.TryGet()) {
        label->SetText("");
    }
}

// The indicator and the controls get opposite states, so input is blocked exactly while the
// indicator is shown. It does not touch requesting, which is what actually stops a second request.
void AddictionRegisterWindow::SetLoading(bool show) {
    if (auto* indicator = loading.TryGet()) {
        indicator->SetActive(show);
    }
    if (auto* group = canvasGroup.TryGet()) {
        group->SetInteractable(!show);
    }
}

void AddictionRegisterWindow::RequestId(const std::string& cardName, const std::string& cardNum, const std::string& ai,
                                        const std::string& userId) {
    // A call during a running request is ignored silently; its data is not queued.
    if (requesting) {
        return;
    }
    if (!Engine::Device::NetworkReachable()) {
        AntiMessageBoard::ShowMessage("无网络连接", MessageBoardType::Error);
        return;
    }
    std::shared_ptr<AntiSetting> setting = AntiSetting::Instance();
    // Filled by position, with the number before the name, while this method takes the name first.
    // All these values are strings, so a swapped pair would still compile and send the wrong
    // fields. Without settings the project name is empty.
    CardInfo card{cardNum, cardName, setting ? setting->projectName : std::string(), ai, userId};
    const std::string address = AntiSetting::isRealIdUrl();
    // Raised before Post, so that the reply handler, however early it runs, finds the flag set and
    // its reset is not overwritten afterwards.
    requesting = true;
    SetLoading(true);
    // The body holds a person's identity and is never logged.
    Engine::Log::Info("请求实名制地址：{}", address);
    AntiRequests::Post(address, "application/json;charset=utf-8", AntiJson::ToJson(card),
                       Engine::Bind(this, &AddictionRegisterWindow::OnRealNameReply));
}

void AddictionRegisterWindow::OnRealNameReply(const AntiReply& reply) {
    // Lowered before anything is examined, so every way out of this handler leaves the window
    // ready for a new request.
    requesting = false;
    SetLoading(false);
    // The reason starts as the transport's error and serves only the log. A failed request keeps
    // that text; the fixed sentence below is used when there is no usable body and no error text
    // either.
    std::string reason = reply.error;
    std::optional<RealNameResult> result;
    if (reply.Succeeded() && !reply.text.empty()) {
        result = AntiJson::FromJson<RealNameResult>(reply.text, reason);
    } else if (reason.empty()) {
        reason = "the reply is empty";
    }
    if (!result) {
        // The reply is not quoted: it may be anybody's, and may echo the identity sent.
        Engine::Log::Error("请求实名制错误：{}===({} bytes)", reason, reply.text.size());
        AntiMessageBoard::ShowMessage("请求错误，请确定网络状态并重新尝试！", MessageBoardType::Error);
        return;
    }
    // Acceptance needs both the code "1" and isok. A reply with "1" but without isok falls through
    // to the last branch and is reported as a mismatch, while "3" means the verification is still
    // pending.
    if (result->result == "1" && result->isok) {
        // Passes on the idcard from the reply, not the number typed in, and does so before the
        // window closes.
        AntiAddictionSystem::Instance().Internal_RegisterSuccess(result->idcard);
        CloseScreen();
    } else if (result->result == "3") {
        AntiMessageBoard::ShowMessage("身份实名认证中，当前无法进入，如多次尝试验证失败，建议24小时后重试",
                                      MessageBoardType::Error);
    } else {
        AntiMessageBoard::ShowMessage("身份证错误或身份证姓名不匹配！请重新认证！", MessageBoardType::Error);
    }
}

void AddictionRegisterWindow::Describe(Engine::TypeBuilder<AddictionRegisterWindow>& type) {
    type.Base<AntiWindow>()
        .Field("nameInputField", &AddictionRegisterWindow::nameInputField)
        .Field("idInputField", &AddictionRegisterWindow::idInputField)
        .Field("confirmBtn", &AddictionRegisterWindow::confirmBtn)
        .Field("cancelBtn", &AddictionRegisterWindow::cancelBtn)
        .Field("guestBtn", &AddictionRegisterWindow::guestBtn)
        .Field("registerTipText", &AddictionRegisterWindow::registerTipText)
        .Field("errorText", &AddictionRegisterWindow::errorText)
        .Field("loading", &AddictionRegisterWindow::loading)
        .Field("canvasGroup", &AddictionRegisterWindow::canvasGroup)
        .Method("ClickConfirmBtn", &AddictionRegisterWindow::ClickConfirmBtn)
        .Method("ClickCancelBtn", &AddictionRegisterWindow::ClickCancelBtn);
}

} // namespace OrlimGame::AntiAddiction
