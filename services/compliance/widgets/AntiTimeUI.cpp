/*
 * Keeps a play-time label in step with the compliance system for as long as its object is enabled.
 * OnEnable subscribes to two events and then reads the current values, which catches up on changes
 * missed while disabled; OnDisable drops both subscriptions. The handlers read minutes and
 * visibility from the system each time, then pass them to ChangeTime and ShowUI.
 */
#include "services/compliance/widgets/AntiTimeUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/tween/AntiTweenAlpha.h"

#include <algorithm>

namespace OrlimGame::AntiAddiction {

Engine::Ref<AntiTimeUI> AntiTimeUI::Create(const Engine::Ref<Engine::SceneObject>& parent) {
    Engine::Ref<Engine::SceneObject> object = AntiGUIControl::LoadInstanceTemplate("AntiTimeUI", parent);
    if (!object) {
        return {};
    }
    if (auto rect = Engine::RectTransform::Of(*object)) {
        rect->SetAnchoredPosition({0, 0});
    }
    object->SetLocalScale({1, 1, 1});
    // The reference is also empty when the copied object carries no AntiTimeUI on itself.
    return object->GetComponent<AntiTimeUI>();
}

void AntiTimeUI::ChangeTime(int current, int total) {
    if (auto* label = contentText.TryGet()) {
        label->SetText(FormatPositional(AntiSetting::playTimeText(), std::to_string(current), std::to_string(total)));
    }
}

void AntiTimeUI::ShowUI(bool isShow, bool useTween) {
    // The state starts as true, so a first call asking to show returns here and leaves the panel
    // as the template has it.
    if (isShow == _isShow) {
        return;
    }
    // Recorded before the panel is looked up, so IsShow tells what was last asked for even when
    // there is no panel.
    _isShow = isShow;
    Engine::SceneObject* panel = child.TryGet();
    if (!panel) {
        return;
    }
    if (!useTween) {
        panel->SetActive(isShow);
        return;
    }
    // A panel hidden without a tween is inactive, and a fade in on it could not be seen unless it
    // is activated first.
    panel->SetActive(true);
    AntiTweenAlpha::Begin(*panel, fadeSeconds, isShow ? 1.0f : 0.0f);
}

void AntiTimeUI::OnEnable() {
    AntiAddictionSystem::OnPlayTimeChanged().Add(Engine::Bind(this, &AntiTimeUI::RefreshTime));
    AntiAddictionSystem::OnTimeUIStateChanged().Add(Engine::Bind(this, &AntiTimeUI::RefreshState));
    RefreshTime();
    // No tween here: an object that has just been enabled takes its proper state at once. Later
    // changes fade, through RefreshState.
    ShowUI(AntiAddictionSystem::Instance().IsCanShowTimeUI(), false);
}

void AntiTimeUI::OnDisable() {
    AntiAddictionSystem::OnPlayTimeChanged().Remove(Engine::Bind(this, &AntiTimeUI::RefreshTime));
    AntiAddictionSystem::OnTimeUIStateChanged().Remove(Engine::Bind(this, &AntiTimeUI::RefreshState));
}

void AntiTimeUI::RefreshTime() {
    const AntiAddictionSystem& system = AntiAddictionSystem::Instance();
    // Played minutes are capped at the allowance for display: 95 played of 60 allowed reads as 60
    // of 60.
    ChangeTime(std::min(system.PlayedMinutes(), system.AllowPlayMinutes()), system.AllowPlayMinutes());
}

void AntiTimeUI::RefreshState() {
    ShowUI(AntiAddictionSystem::Instance().IsCanShowTimeUI(), true);
    RefreshTime();
}

void AntiTimeUI::Describe(Engine::TypeBuilder<AntiTimeUI>& type) {
    type.Base<AntiBaseObject>().Field("contentText", &AntiTimeUI::contentText).Field("child", &AntiTimeUI::child);
}

} // namespace OrlimGame::AntiAddiction
