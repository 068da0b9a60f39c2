/*
 * Small button components that hide themselves when they are not wanted and pass a click on to a
 * window, the compliance system or the address opener. Setup happens as each object wakes, and
 * AgeTipButton attaches its click later, in OnStart. It is also the one that stays subscribed to
 * the system's data event, because its icon depends on data that may arrive after it wakes.
 */
#include "services/compliance/widgets/AntiButtons.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AddressOpener.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/windows/AgeTipWindow.h"
#include "services/compliance/windows/AntiMessageBoxWindow.h"

namespace OrlimGame::AntiAddiction {
namespace {

// The member pointer lets each button name its own flag. Without a settings object the answer is
// false, so the button hides.
bool ShowsButton(bool AntiSetting::* flag) {
    std::shared_ptr<AntiSetting> setting = AntiSetting::Instance();
    return AntiAddictionSystem::IsEnable() && setting && (*setting).*flag;
}

Engine::Ref<Engine::Button> ButtonAmongChildren(Engine::SceneObject& owner) {
    return owner.GetComponentInChildren<Engine::Button>(true);
}

} // namespace

void AgeTipButton::OnAwake() {
    // Subscribed before the direct call: Check runs now for the data already present, and again
    // when a load finishes.
    AntiAddictionSystem::OnLoadDataFinishHandle().Add(Engine::Bind(this, &AgeTipButton::Check));
    Check();
}

void AgeTipButton::Check() {
    // Hiding does not end the method, so the icon is brought up to date on a hidden button too.
    // Nothing in this class sets the object active again.
    if (!ShowsButton(&AntiSetting::isShowAgeBtn)) {
        Owner().SetActive(false);
    }
    const int index = AntiSetting::aboveAge();
    auto image = button ? button->Owner().GetComponent<Engine::UIImage>() : Engine::Ref<Engine::UIImage>();
    // An index past the end of the list keeps the sprite that is already there: with three icons,
    // 2 picks the last one and 3 changes nothing.
    if (image && index < static_cast<int>(icons.size())) {
        image->SetSprite(icons[index]);
    }
}

void AgeTipButton::OnStart() {
    if (!button) {
        return;
    }
    if (auto image = button->Owner().GetComponent<Engine::UIImage>()) {
        // The image takes its size here, from the sprite that Check chose in OnAwake; Check itself
        // sets just the sprite.
        image->SetNativeSize();
    }
    button->OnClick().AddListener([] { AgeTipWindow::Open(); });
}

void AgeTipButton::OnDestroy() {
    // The binding must name the same object and method as the one added in OnAwake, or the event
    // would keep a handler to a destroyed button.
    AntiAddictionSystem::OnLoadDataFinishHandle().Remove(Engine::Bind(this, &AgeTipButton::Check));
}

void AgeTipButton::Describe(Engine::TypeBuilder<AgeTipButton>& type) {
    type.Base<AntiBaseObject>()
        .Field("button", &AgeTipButton::button)
        .Field("icons", &AgeTipButton::icons)
        .Method("Check", &AgeTipButton::Check);
}

void AntiPrivacyButton::OnAwake() {
    std::shared_ptr<AntiSetting> setting = AntiSetting::Instance();
    Engine::Log::Info("AntiAddictionSystem.IsEnable    {}", AntiAddictionSystem::IsEnable());
    // The null test lets this line be logged without settings; it then prints false.
    Engine::Log::Info("AntiSetting.Instance.IsShowPrivacyBtn    {}", setting && setting->IsShowPrivacyBtn());
    if (!ShowsButton(&AntiSetting::isShowPrivacyBtn)) {
        Owner().SetActive(false);
    }
}

void AntiPrivacyButton::OnClick() {
    AntiAddictionSystem::Instance().ShowPrivacy();
}

void AntiPrivacyButton::Describe(Engine::TypeBuilder<AntiPrivacyButton>& type) {
    type.Base<AntiBaseObject>().Method("OnClick", &AntiPrivacyButton::OnClick);
}

void ContactInformationBtn::OnAwake() {
    // The search result replaces whatever the field held. If no button is found, no click is
    // attached and the component does nothing.
    button = ButtonAmongChildren(Owner());
    if (button) {
        button->OnClick().AddListener(Engine::Bind(this, &ContactInformationBtn::Click));
    }
}

void ContactInformationBtn::Click() {
    AntiMessageBoxWindow::Open({std::string("联系方式"), AntiSetting::isContactInformation()});
}

void ContactInformationBtn::Describe(Engine::TypeBuilder<ContactInformationBtn>& type) {
    type.Base<AntiBaseObject>();
}

void GameUrlBtn::OnAwake() {
    button = ButtonAmongChildren(Owner());
    if (button) {
        button->OnClick().AddListener(Engine::Bind(this, &GameUrlBtn::Click));
    }
}

void GameUrlBtn::Click() {
    // Both the application and the opener are optional; when either is absent the click has no
    // effect.
    auto* app = Engine::Application::Current();
    // The opener takes only http and https addresses, whatever the service sent.
    if (auto* opener = app ? app->FindService<Engine::AddressOpener>() : nullptr) {
        opener->Open(AntiSetting::isGameUrl());
    }
}

void GameUrlBtn::Describe(Engine::TypeBuilder<GameUrlBtn>& type) {
    type.Base<AntiBaseObject>();
}

} // namespace OrlimGame::AntiAddiction
