/*
 * Keeps the texts of a primary and an optional secondary language loaded and tells listeners when
 * they change. Init has to run first; until then the change and reload calls do nothing, and
 * lookups meet empty tables. A language passes through one switching method, which resolves it,
 * skips it if it is current, and otherwise loads the file named by its row in the language table.
 */
#include "framework/data/localization/LocalizationManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "framework/core/EventName.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"

namespace OrlimGame {

// Both tables exist from the start, so the lookups need no null check.
LocalizationManager::LocalizationManager()
    : _primaryLocalizeData(std::make_shared<LocalizationCfg>()),
      _secondaryLocalizeData(std::make_shared<LocalizationCfg>()) {}

LocalizationManager& LocalizationManager::Instance() {
    return *RunState::Of().Single<LocalizationManager>();
}

LocalizationManager* LocalizationManager::Find() {
    RunState* state = RunState::Find();
    return state ? state->FindSingle<LocalizationManager>().get() : nullptr;
}

LocalizationManager& Visitor::Localization() {
    return LocalizationManager::Instance();
}

void LocalizationManager::Init(LanguageId primaryLanguage, LanguageId secondaryLanguage,
                               LanguageId preferDefaultLanguage) {
    if (_isInit) {
        return;
    }
    Engine::Log::Info("[LocalizationManager]初始化：primaryLanguage={} secondaryLanguage={} preferDefaultLanguage={}",
                      LanguageName(primaryLanguage), LanguageName(secondaryLanguage),
                      LanguageName(preferDefaultLanguage));
    _isInit = true;
    // Must be set before the first switch: when the primary language is None, DefaultLanguage
    // reads it.
    _preferDefaultLanguageId = preferDefaultLanguage;
    SwitchLanguage(primaryLanguage, _primaryLanguageId, *_primaryLocalizeData);
    // SwitchLanguage would turn None into the default language, so no secondary language means not
    // calling it at all.
    if (secondaryLanguage != LanguageId::None) {
        SwitchLanguage(secondaryLanguage, _secondaryLanguageId, *_secondaryLocalizeData);
    }
    // Sent once, after both tables are loaded, so a listener does not see a new primary text
    // beside an old secondary one.
    DispatchEvent(EventName::CHANGED);
}

void LocalizationManager::EnsureInitInEditor() {
    LocalizationManager& manager = Instance();
    if (!manager._isInit) {
        manager.Init(DeviceLanguage(), LanguageId::None, LanguageId::English);
    }
}

void LocalizationManager::ChangeLanguage(LanguageId languageId) {
    if (!_isInit) {
        return;
    }
    SwitchLanguage(languageId, _primaryLanguageId, *_primaryLocalizeData);
    // Sent even when the language was already current and nothing was loaded.
    DispatchEvent(EventName::CHANGED);
}

void LocalizationManager::ChangeSecondaryLanguage(LanguageId languageId) {
    if (!_isInit) {
        return;
    }
    SwitchLanguage(languageId, _secondaryLanguageId, *_secondaryLocalizeData);
    DispatchEvent(EventName::CHANGED);
}

void LocalizationManager::Reload() {
    if (!_isInit) {
        return;
    }
    // Loads directly, since SwitchLanguage would return early for the current language. No event
    // is sent, so listeners are not told of the new texts.
    _primaryLocalizeData->LoadFile(FileOf(_primaryLanguageId));
    if (_secondaryLanguageId != LanguageId::None) {
        _secondaryLocalizeData->LoadFile(FileOf(_secondaryLanguageId));
    }
}

std::optional<std::string> LocalizationManager::GetLocalization(std::string_view id) {
    return _primaryLocalizeData->GetText(id);
}

std::optional<std::string> LocalizationManager::GetSecondaryLocalization(std::string_view id) {
    return _secondaryLocalizeData->GetText(id);
}

// Replaces None only. A language without a row passes through, and GetLanguageConfig later gives
// it the first row's file.
LanguageId LocalizationManager::CheckValid(LanguageId languageId) {
    return languageId == LanguageId::None ? DefaultLanguage() : languageId;
}

LanguageId LocalizationManager::DefaultLanguage() {
    // Inside this class the plain name is the method called on the right, so the type has to be
    // written with its namespace.
    OrlimGame::LanguageCfg& languages = LanguageCfg();
    LanguageId language = DeviceLanguage();
    // The order is device, preferred, first row: on a Thai device with no Thai row and English
    // preferred, the result is English if it has a row, else the first row's language.
    if (!languages.HasLanguage(language)) {
        language = _preferDefaultLanguageId;
    }
    if (languages.HasLanguage(language)) {
        return language;
    }
    return languages.DefaultLanguage();
}

LanguageId LocalizationManager::DeviceLanguage() {
    const Engine::SystemLanguage system = Engine::Device::Language();
    if (system == Engine::SystemLanguage::ChineseSimplified) {
        return LanguageId::Chinese;
    }
    if (system == Engine::SystemLanguage::Unknown) {
        return LanguageId::None;
    }
    // Works because both enums use the same numbers, as with 22 for Japanese; the two exceptions
    // are handled above.
    return static_cast<LanguageId>(static_cast<int>(system));
}

const LanguageVO& LocalizationManager::GetLanguageConfig(LanguageId languageId) {
    OrlimGame::LanguageCfg& languages = LanguageCfg();
    return languages.HasLanguage(languageId) ? languages.GetLanguageData(languageId) : languages.GetFirstLanguage();
}

std::shared_ptr<LocalizationCfg> LocalizationManager::Internal_CreateLocalizationCfg(LanguageId languageId) {
    // A separate table for the caller; the manager's own tables and current languages stay as they
    // are.
    return std::make_shared<LocalizationCfg>(FileOf(languageId));
}

void LocalizationManager::SwitchLanguage(LanguageId languageId, LanguageId& current, LocalizationCfg& table) {
    // Resolved before the comparison, so None counts as no change when the default language is
    // already current.
    languageId = CheckValid(languageId);
    if (languageId == current) {
        return;
    }
    current = languageId;
    table.LoadFile(FileOf(languageId));
}

std::string LocalizationManager::FileOf(LanguageId languageId) {
    // A row with the file "english" gives "Config/english".
    return "Config/" + GetLanguageConfig(languageId).file;
}

} // namespace OrlimGame
