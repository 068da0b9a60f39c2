/*
 * Reads the language table and answers which languages it has and which one comes first. A row is
 * stored under the text of its id cell, and the lookups turn a language into its name to get the
 * same key.
 */
#include "framework/data/localization/LanguageCfg.h"

#include "engine/core/Log.h"

#include <fmt/core.h>

namespace OrlimGame {

std::string LanguageName(LanguageId language) {
    // A value outside the enum has no name: 40, for instance, gives "40".
    const char* name = Engine::EnumName(language);
    return name ? std::string(name) : std::to_string(static_cast<int>(language));
}

std::vector<DropdownItem> LanguageVO::SelectionList() {
    std::vector<DropdownItem> items;
    // The argument only picks the overload for this enum; its value is not read.
    for (const auto& [name, member] : DescribeEnum(LanguageId{})) {
        if (member != LanguageId::None) {
            items.push_back({name, name});
        }
    }
    return items;
}

void LanguageVO::Describe(Engine::TypeBuilder<LanguageVO>& type) {
    type.Field("inited", &LanguageVO::inited)
        .Field("id", &LanguageVO::id)
        .Field("file", &LanguageVO::file)
        .Field("displayName", &LanguageVO::displayName)
        .Field("languageId", &LanguageVO::languageId);
}

const LanguageVO& LanguageCfg::GetLanguageData(LanguageId languageId) {
    return GetData(LanguageName(languageId));
}

bool LanguageCfg::HasLanguage(LanguageId languageId) {
    return HasData(LanguageName(languageId));
}

const LanguageVO& LanguageCfg::GetFirstLanguage() {
    const auto& list = ConfigList();
    // Both branches are existing records, so a reference is returned and not a copy; the empty one
    // lives as long as the table.
    return list.empty() ? empty : list.front();
}

LanguageId LanguageCfg::DefaultLanguage() {
    const auto& list = ConfigList();
    return list.empty() ? LanguageId::English : list.front().languageId;
}

LanguageVO LanguageCfg::OnDecodeCSVHandle(CSVLine& data, std::string& key) {
    LanguageVO vo;
    vo.id = data.GetString("id");
    vo.file = data.GetString("file");
    vo.displayName = data.GetString("displayName");
    try {
        vo.languageId = CSVLine::GetStringEnum<LanguageId>(vo.id);
    } catch (const CellError&) {
        // Neither a member name nor a number: logged as a bad id, and the table skips the row.
        Engine::Log::Error("语言id配置错误：{}", vo.id);
        throw;
    }
    // A number without a member is logged but, unlike the case above, its row is kept: "99" stays
    // under the key "99", which is also what LanguageName gives for it.
    if (!Engine::EnumName(vo.languageId)) {
        Engine::Log::Error("语言id配置错误：{}", vo.id);
    }
    // Tells a decoded row from the default record, where the flag is false.
    vo.inited = true;
    key = vo.id;
    return vo;
}

void LanguageCfg::OnProviderEditorItemHandle(ConfigEditorItem& editorItem, const LanguageVO& vo) {
    editorItem.displayName = fmt::format("{}({})", vo.id, vo.file);
}

} // namespace OrlimGame
