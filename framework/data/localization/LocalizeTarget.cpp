/*
 * Connects components to the localization manager. On enabling, a target adds its listener and
 * refreshes at once; a later "CHANGED" leads to the same OnLocalizeUpdateHandle, and disabling
 * removes the listener. LocalizeKeyTarget fills that refresh in by looking up its key and handing
 * both texts to the subclass.
 */
#include "framework/data/localization/LocalizeTarget.h"

#include "engine/core/TypeBuilder.h"
#include "framework/core/EventName.h"
#include "framework/data/localization/LocalizationManager.h"
#include "framework/data/localization/LocalizeIdAttribute.h"

namespace OrlimGame {

// Asks Find rather than Instance, so that the check itself does not make a manager.
bool LocalizeTarget::ManagerIsInit() {
    LocalizationManager* manager = LocalizationManager::Find();
    return manager && manager->IsInit();
}

std::optional<std::string> LocalizeTarget::GetLocalizeText(const std::string& key) {
    return LocalizationManager::Instance().GetLocalization(key);
}

LanguageId LocalizeTarget::CurrentLanguage() {
    return LocalizationManager::Instance().CurrentLanguage();
}

LanguageId LocalizeTarget::SecondaryLanguage() {
    return LocalizationManager::Instance().SecondaryLanguage();
}

void LocalizeTarget::OnEnable() {
    if (ManagerIsInit()) {
        OnAddListenerHandle();
        // Catches up with language changes dispatched while the component was disabled and not
        // listening.
        OnLocalizeUpdateHandle();
    }
}

void LocalizeTarget::OnDisable() {
    if (ManagerIsInit()) {
        OnRemoveListenerHandle();
    }
}

void LocalizeTarget::OnAddListenerHandle() {
    LocalizationManager::Instance().AddListener(EventName::CHANGED,
                                                EventHandle<>::Bind(this, &LocalizeTarget::OnLanguageChanged));
}

// The binding is built anew, so object and method must be the ones OnAddListenerHandle bound.
void LocalizeTarget::OnRemoveListenerHandle() {
    // Removing a listener that was never added does nothing.
    LocalizationManager::Instance().RemoveListener(EventName::CHANGED,
                                                   EventHandle<>::Bind(this, &LocalizeTarget::OnLanguageChanged));
}

void LocalizeTarget::Describe(Engine::TypeBuilder<LocalizeTarget>& type) {
    type.Base<Engine::Script>().Method("UpdateLocalize", &LocalizeTarget::UpdateLocalize);
}

void LocalizeKeyTarget::OnAddListenerHandle() {
    // A key filled in after enabling gets no language changes until the component is enabled
    // again.
    if (!key.empty()) {
        LocalizeTarget::OnAddListenerHandle();
    }
}

void LocalizeKeyTarget::OnRemoveListenerHandle() {
    LocalizeTarget::OnRemoveListenerHandle();
}

void LocalizeKeyTarget::OnLocalizeUpdateHandle() {
    if (key.empty()) {
        return;
    }
    LocalizationManager& manager = LocalizationManager::Instance();
    // Either text may be none; what is shown then is up to the subclass.
    OnDoLocalizeHandle(manager.GetLocalization(key), manager.SecondaryLocalizeCfg().GetText(key));
}

void LocalizeKeyTarget::Describe(Engine::TypeBuilder<LocalizeKeyTarget>& type) {
    type.Base<LocalizeTarget>().Field("key", &LocalizeKeyTarget::key).Attribute(LocalizeIdAttribute());
}

} // namespace OrlimGame
