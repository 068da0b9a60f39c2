/*
 * Three small widgets that keep a label's font, a label's colour and a shade's visibility in step
 * with the module. The font is chosen on start or on request, and the colour changes when other
 * code calls for it. The shade follows the system's busy event from OnStart to OnDestroy.
 */
#include "services/compliance/widgets/AntiLabels.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/settings/AntiSetting.h"

namespace OrlimGame::AntiAddiction {

// The label keeps its present font when the settings or the chosen font asset are missing, so a
// partly filled settings object does not blank it.
void AntiText::UpdateFont() {
    auto label = Owner().GetComponent<Engine::Label>();
    std::shared_ptr<AntiSetting> setting = AntiSetting::Instance();
    if (!label || !setting) {
        return;
    }
    const std::shared_ptr<Engine::Font>& font = label->Rich() ? setting->fontAssetUI : setting->textFont;
    // Comparing first makes repeated calls free of needless font changes.
    if (font && font != label->GetFont()) {
        label->SetFont(font);
    }
}

void AntiText::Describe(Engine::TypeBuilder<AntiText>& type) {
    type.Base<AntiBaseObject>().Method("UpdateFont", &AntiText::UpdateFont);
}

void AntiButtonLabel::UpdateLabelState(bool disable) {
    // With no label set, Normal and Disable do nothing.
    if (auto* label = text.TryGet()) {
        label->SetColor(disable ? disableColor : normalColor);
    }
}

void AntiButtonLabel::Describe(Engine::TypeBuilder<AntiButtonLabel>& type) {
    type.Base<AntiBaseObject>()
        .Field("text", &AntiButtonLabel::text)
        .Field("normalColor", &AntiButtonLabel::normalColor)
        .Field("disableColor", &AntiButtonLabel::disableColor)
        .Method("Normal", &AntiButtonLabel::Normal)
        .Method("Disable", &AntiButtonLabel::Disable);
}

void ShowIfAddictionBusy::OnStart() {
    AntiAddictionSystem::OnBusyStateChanged().Add(Engine::Bind(this, &ShowIfAddictionBusy::Refresh));
    // The event reports later changes only, so the present state has to be read once by hand.
    Refresh();
}

void ShowIfAddictionBusy::OnDestroy() {
    AntiAddictionSystem::OnBusyStateChanged().Remove(Engine::Bind(this, &ShowIfAddictionBusy::Refresh));
}

void ShowIfAddictionBusy::Refresh() {
    if (auto* shade = dark.TryGet()) {
        // Asks the system for the state instead of relying on the event, which lets OnStart use
        // the same method.
        shade->SetActive(AntiAddictionSystem::IsBusy());
    }
}

void ShowIfAddictionBusy::Describe(Engine::TypeBuilder<ShowIfAddictionBusy>& type) {
    type.Base<AntiBaseObject>().Field("dark", &ShowIfAddictionBusy::dark);
}

} // namespace OrlimGame::AntiAddiction
