/*
 * Loads the privacy policy each time the window is shown and displays it, falling back first to
 * the pack's copy and then to an error text. OnShowIng starts the request and OnPrivacyReply
 * finishes it, both writing through ChangeDesc.
 */
#include "services/compliance/windows/PrivacyDetailWindow.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "services/compliance/requests/AntiRequests.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/settings/AntiTextAsset.h"
#include "services/compliance/windows/ComplianceWindows.h"

namespace OrlimGame::AntiAddiction {

void PrivacyDetailWindow::Open() {
    AntiGUIControl::OpenWindow(WINDOW_NAME);
}

void PrivacyDetailWindow::ChangeDesc(const std::string& content) {
    if (auto* label = descText.TryGet()) {
        label->SetText(content);
    }
}

void PrivacyDetailWindow::OnAwake() {
    if (auto* button = closeBtn.TryGet()) {
        button->OnClick().AddListener(Engine::Bind(this, &PrivacyDetailWindow::Close));
    }
}

void PrivacyDetailWindow::OnShowIng(const ScreenArgs& /*args*/) {
    // Set before the request starts, so that the placeholder can't overwrite a reply and no text
    // of an earlier showing stays visible meanwhile.
    ChangeDesc("正在读取隐私政策内容，请稍候...");
    AntiRequests::Get(AntiSetting::isPrivacyUrl(), Engine::Bind(this, &PrivacyDetailWindow::OnPrivacyReply));
}

void PrivacyDetailWindow::OnPrivacyReply(const AntiReply& reply) {
    if (reply.Succeeded()) {
        ChangeDesc(reply.text);
    } else {
        Engine::Log::Error("隐私协议读取失败:{}", reply.error);
        std::shared_ptr<AntiTextAsset> local = AntiTextAsset::Load("Privacy_CN");
        // The addition binds tighter than the conditional, so the error is appended only to the
        // failure message, never to the local copy.
        ChangeDesc(local ? local->Text() : "隐私私政策内容读取失败，请重试:" + reply.error);
    }
    // Runs after either outcome, since both replace the short placeholder with new text.
    StartRoutine(ScrollToTopAtFrameEnd(scrollRect));
}

void PrivacyDetailWindow::Describe(Engine::TypeBuilder<PrivacyDetailWindow>& type) {
    type.Base<AntiWindow>()
        .Field("closeBtn", &PrivacyDetailWindow::closeBtn)
        .Field("scrollRect", &PrivacyDetailWindow::scrollRect)
        .Field("descText", &PrivacyDetailWindow::descText);
}

} // namespace OrlimGame::AntiAddiction
