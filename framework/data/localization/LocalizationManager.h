#pragma once

#include "framework/core/EventDispatcher.h"
#include "framework/data/localization/LanguageCfg.h"
#include "framework/data/localization/LanguageId.h"
#include "framework/data/localization/LocalizationCfg.h"

#include <memory>
#include <optional>
#include <string>

namespace OrlimGame {

/// The one service that knows the current language and an optional second one shown beside it, holds their text
/// tables and announces every change of either with "CHANGED" on itself, after the new texts are loaded.
class LocalizationManager : public EventDispatcher {
public:
    LocalizationManager();

    /// The run's manager, made on first use: both tables empty, no language, Chinese as preferred default.
    static LocalizationManager& Instance();
    /// The manager when one was made in this run, else null; never makes one.
    static LocalizationManager* Find();

    /// Runs once; later calls do nothing. -1 as primary language means the default language.
    void Init(LanguageId primaryLanguage, LanguageId secondaryLanguage, LanguageId preferDefaultLanguage);
    /// For the authoring tools: initialises with the device language and English as preferred default, unless
    /// something did already.
    static void EnsureInitInEditor();
    /// Ignored before Init; otherwise switches (-1 gives the default language) and dispatches "CHANGED", also when
    /// the language stays the same.
    void ChangeLanguage(LanguageId languageId);
    void ChangeSecondaryLanguage(LanguageId languageId);
    /// Reads both tables again from their files, without an event; ignored before Init.
    void Reload();

    std::optional<std::string> GetLocalization(std::string_view id);
    std::optional<std::string> GetSecondaryLocalization(std::string_view id);

    LocalizationCfg& PrimaryLocalizeCfg() { return *_primaryLocalizeData; }
    LocalizationCfg& SecondaryLocalizeCfg() { return *_secondaryLocalizeData; }
    LanguageId CurrentLanguage() const { return _primaryLanguageId; }
    LanguageId SecondaryLanguage() const { return _secondaryLanguageId; }
    bool IsInit() const { return _isInit; }
    bool CheckInit() const { return _isInit; }

    /// -1 gives the default language; any other id is returned as it is.
    LanguageId CheckValid(LanguageId languageId);
    /// The device's language when the language table has it, else the preferred default when it has that, else
    /// the table's first language, else English.
    LanguageId DefaultLanguage();
    /// The device's system language; its simplified Chinese is Chinese, and an unknown one is -1.
    static LanguageId DeviceLanguage();
    /// The language's row, or the first row when the table lacks it.
    const LanguageVO& GetLanguageConfig(LanguageId languageId);
    static OrlimGame::LanguageCfg& LanguageCfg() { return LanguageCfg::Instance(); }
    /// A new text table read from the file of the language's row.
    std::shared_ptr<LocalizationCfg> Internal_CreateLocalizationCfg(LanguageId languageId);

private:
    void SwitchLanguage(LanguageId languageId, LanguageId& current, LocalizationCfg& table);
    std::string FileOf(LanguageId languageId);

    std::shared_ptr<LocalizationCfg> _primaryLocalizeData;
    std::shared_ptr<LocalizationCfg> _secondaryLocalizeData;
    bool _isInit = false;
    LanguageId _primaryLanguageId = LanguageId::None;
    LanguageId _secondaryLanguageId = LanguageId::None;
    LanguageId _preferDefaultLanguageId = LanguageId::Chinese;
};

} // namespace OrlimGame
