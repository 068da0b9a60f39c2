/*
 * Asks for consent before play goes on: the toggle unlocks the agree button, agreeing stores the
 * consent, and disagreeing quits. OnAwake attaches the listeners, and each showing starts again
 * from an unticked toggle. Showing, waking and toggling all end in UpdateButtonState, which
 * derives the button and its label from the toggle, so no separate consent flag has to be kept in
 * step.
 */
#include "services/compliance/windows/AddictionPrivacyWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/AntiSaveDB.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/widgets/AntiLabels.h"
#include "services/compliance/windows/ComplianceWindows.h"
#include "services/compliance/windows/PrivacyDetailWindow.h"

namespace OrlimGame::AntiAddiction {

void AddictionPrivacyWindow::Open() {
    AntiGUIControl::OpenWindow(WINDOW_NAME);
}

void AddictionPrivacyWindow::ClickPrivacyBtn() {
    PrivacyDetailWindow::Open();
}

void AddictionPrivacyWindow::OnAwake() {
    if (auto* button = agreeBtn.TryGet()) {
        button->OnClick().AddListener(Engine::Bind(this, &AddictionPrivacyWindow::ClickAgree));
    }
    if (auto* button = disagreeBtn.TryGet()) {
        button->OnClick().AddListener(Engine::Bind(this, &AddictionPrivacyWindow::ClickDisagree));
    }
    if (auto* toggle = agreeToggle.TryGet()) {
        toggle->onValueChanged.Add(Engine::Bind(this, &AddictionPrivacyWindow::ToggleChanged));
    }
    UpdateButtonState();
}

void AddictionPrivacyWindow::OnShowIng(const ScreenArgs& /*args*/) {
    if (auto* label = privacyTipText.TryGet()) {
        label->SetText(AntiSetting::privacyTips());
    }
    // Started after the text is set, so that the scroll applies to the new content.
    StartRoutine(ScrollToTopAtFrameEnd(scrollRect));
    // The silent setter does not raise ToggleChanged, so the explicit UpdateButtonState below is
    // what disables the button again.
    if (auto* toggle = agreeToggle.TryGet()) {
        toggle->SetIsOnWithoutNotify(false);
    }
    UpdateButtonState();
}

void AddictionPrivacyWindow::ClickAgree() {
    AntiSaveDB::SetHasAgreePrivacy(true);
    CloseScreen();
}

void AddictionPrivacyWindow::ClickDisagree() {
    CloseScreen();
    AntiAddictionSystem::QuitGame();
}

// The argument is ignored because UpdateButtonState reads the toggle itself.
void AddictionPrivacyWindow::ToggleChanged(bool /*isOn*/) {
    UpdateButtonState();
}

void AddictionPrivacyWindow::UpdateButtonState() {
    // A missing toggle counts as no consent, which keeps the agree button disabled. With the
    // toggle on, agreed is true: the button gets true and the label gets the inverse, false.
    const bool agreed = agreeToggle && agreeToggle->IsOn();
    if (auto* button = agreeBtn.TryGet()) {
        button->SetInteractable(agreed);
    }
    if (auto* label = agreeLabel.TryGet()) {
        label->UpdateLabelState(!agreed);
    }
}

void AddictionPrivacyWindow::Describe(Engine::TypeBuilder<AddictionPrivacyWindow>& type) {
    type.Base<AntiWindow>()
        .Field("scrollRect", &AddictionPrivacyWindow::scrollRect)
        .Field("privacyTipText", &AddictionPrivacyWindow::privacyTipText)
        .Field("agreeBtn", &AddictionPrivacyWindow::agreeBtn)
        .Field("disagreeBtn", &AddictionPrivacyWindow::disagreeBtn)
        .Field("agreeToggle", &AddictionPrivacyWindow::agreeToggle)
        .Field("agreeLabel", &AddictionPrivacyWindow::agreeLabel)
        .Method("ClickPrivacyBtn", &AddictionPrivacyWindow::ClickPrivacyBtn);
}

} // namespace OrlimGame::AntiAddiction
