#pragma once

#include "engine/core/TypeBuilder.h"
#include "framework/data/localization/LanguageId.h"
#include "framework/data/tables/CSVConfig.h"
#include "framework/data/tables/CSVLine.h"

#include <string>
#include <vector>

namespace OrlimGame {

/// One row of the language table: a language, the file of its texts and its own name for the language choice.
struct LanguageVO {
    bool inited = false;
    std::string id;
    std::string file;
    std::string displayName;
    LanguageId languageId = LanguageId::None;

    /// Every member name of LanguageId but None, as the choices of the `id` column.
    static std::vector<DropdownItem> SelectionList();
    static void Describe(Engine::TypeBuilder<LanguageVO>& type);
};

/// The language table "Config/language": the languages the game ships, in the order of its choice.
class LanguageCfg : public CSVConfig<LanguageVO, LanguageCfg> {
public:
    LanguageCfg() : CSVConfig("Config/language") {}

    /// The row of the language (looked up by its member name, or by its number's text when it has none); the
    /// default record when the table lacks it.
    const LanguageVO& GetLanguageData(LanguageId languageId);
    bool HasLanguage(LanguageId languageId);
    /// The first row in file order; the default record for an empty table.
    const LanguageVO& GetFirstLanguage();
    /// The first row's language; English for an empty table.
    LanguageId DefaultLanguage();

protected:
    LanguageVO OnDecodeCSVHandle(CSVLine& data, std::string& key) override;
    void OnProviderEditorItemHandle(ConfigEditorItem& editorItem, const LanguageVO& vo) override;

private:
    const LanguageVO empty{};
};

} // namespace OrlimGame
