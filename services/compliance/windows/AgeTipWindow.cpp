/*
 * Shows the age rating text, choosing between the settings' content and a text asset from the
 * pack. The choice is made in OnShowed, so it is taken again at each showing, while the close
 * button is wired in OnAwake.
 */
#include "services/compliance/windows/AgeTipWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/settings/AntiTextAsset.h"

namespace OrlimGame::AntiAddiction {
void AgeTipWindow::Open() {
    AntiGUIControl::OpenWindow(WINDOW_NAME);
}

void AgeTipWindow::OnAwake() {
    if (auto* button = closeBtn.TryGet()) {
        button->OnClick().AddListener(Engine::Bind(this, &AgeTipWindow::Close));
    }
}

void AgeTipWindow::OnStart() {
    if (auto* view = scrollRect.TryGet()) {
        // 1 is the top of the view, as in ScrollToTopAtFrameEnd.
        view->SetVerticalNormalizedPosition(1);
    }
}

void AgeTipWindow::OnShowed() {
    std::shared_ptr<AntiSetting> setting = AntiSetting::Instance();
    const std::string content = AntiSetting::AgeTipContent();
    // Offline mode wins even when content is present. Without a settings object only the content
    // decides: a filled text is shown, an empty one leads to the local asset.
    if ((setting && setting->IsOfflineMode()) || content.empty()) {
        StartRoutine(ShowLocalText());
    } else if (auto* label = descText.TryGet()) {
        label->SetText(content);
    }
}

Engine::Task<> AgeTipWindow::ShowLocalText() {
    std::shared_ptr<AntiTextAsset> local = AntiTextAsset::Load("AgeTipOffline");
    // The text is set ahead of the wait below; a missing asset empties the label.
    if (auto* label = descText.TryGet()) {
        label->SetText(local ? local->Text() : std::string());
    }
    co_await Engine::EndOfFrame();
}

void AgeTipWindow::Describe(Engine::TypeBuilder<AgeTipWindow>& type) {
    type.Base<AntiWindow>()
        .Field("closeBtn", &AgeTipWindow::closeBtn)
        .Field("scrollRect", &AgeTipWindow::scrollRect)
        .Field("descText", &AgeTipWindow::descText);
}

} // namespace OrlimGame::AntiAddiction
