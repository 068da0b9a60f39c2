/*
 * Ties the sound and music sliders and the language items to the user's settings. A moved slider
 * writes straight to the user data through the subscriptions made at initialisation; a showing
 * goes the other way and sets the sliders from the stored volumes. While the window is open it
 * also listens for a change of language and refreshes the language items.
 */
#include "game/interface/windows/SettingWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "framework/core/EventName.h"
#include "framework/core/Visitor.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/logic/ReferenceCollector.h"
#include "framework/core/tools/ObjectTools.h"
#include "framework/data/localization/LocalizationManager.h"
#include "framework/data/save/UserData.h"
#include "game/interface/widgets/LanguageItemLogic.h"

namespace Quarrow {

std::shared_ptr<SettingWindow> SettingWindow::Instance() {
    return OrlimGame::Visitor::Logic()->Singleton<SettingWindow>("UI/SettingWindow", false, {});
}

void SettingWindow::OnInitialize() {
    WindowBase::OnInitialize();
    auto collector = GetComponent<OrlimGame::ReferenceCollector>();
    if (collector) {
        soundSlider = collector->Get<Engine::Slider>("soundSlider");
        musicSlider = collector->Get<Engine::Slider>("musicSlider");
        languageItemTemplate = collector->Get<Engine::SceneObject>("LanguageItem");
        languageRoot = collector->Get<Engine::SceneObject>("languageRoot");
    }
    // Subscribed here and not in OnShowing, where each new showing would add another call for the
    // same move.
    if (soundSlider) {
        soundSlider->onValueChanged += Engine::Delegate<void(float)>::Bind(this, &SettingWindow::OnSoundValueChange);
    }
    if (musicSlider) {
        musicSlider->onValueChanged += Engine::Delegate<void(float)>::Bind(this, &SettingWindow::OnMusicValueChange);
    }
}

void SettingWindow::OnSoundValueChange(float value) {
    if (const auto& user = OrlimGame::Visitor::UserData()) {
        user->SetSoundVolume(value);
    }
}

void SettingWindow::OnMusicValueChange(float value) {
    if (const auto& user = OrlimGame::Visitor::UserData()) {
        user->SetMusicVolume(value);
    }
}

void SettingWindow::OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) {
    WindowBase::OnShowing(param);
    Refresh();
    RefreshLanguage();
    // Paired with the removal in OnClosed; without it, each showing would leave one more listener
    // behind.
    OrlimGame::Visitor::Localization().AddListener(
        OrlimGame::EventName::CHANGED, OrlimGame::EventHandle<>::Bind(this, &SettingWindow::RefreshLanguage));
}

void SettingWindow::OnClosed() {
    WindowBase::OnClosed();
    // Bind has to name the same object and method as in OnShowing, so that the two match.
    OrlimGame::Visitor::Localization().RemoveListener(
        OrlimGame::EventName::CHANGED, OrlimGame::EventHandle<>::Bind(this, &SettingWindow::RefreshLanguage));
}

void SettingWindow::Refresh() {
    const auto& user = OrlimGame::Visitor::UserData();
    // Without user data the sliders keep the positions they had.
    if (!user) {
        return;
    }
    if (soundSlider) {
        soundSlider->SetValue(user->SoundVolume());
    }
    if (musicSlider) {
        musicSlider->SetValue(user->MusicVolume());
    }
}

void SettingWindow::RefreshLanguage() {
    for (const auto& logic : _logics) {
        logic->Refresh();
    }
}

// Makes an item from the template under languageRoot. The result is empty when the collector gave
// no template, so a caller has to check it.
Engine::Ref<Engine::SceneObject> SettingWindow::CreateLanguageItem() {
    if (!languageItemTemplate) {
        return {};
    }
    return OrlimGame::OrlimTool::Instance(*languageItemTemplate, languageRoot);
}

} // namespace Quarrow
