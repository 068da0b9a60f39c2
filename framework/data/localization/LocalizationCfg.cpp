/*
 * Holds one language's texts by id and prepares them for the authoring tools. Game code asks for a
 * text by id, while the inspectors get a list of labelled ids that is built once and dropped when
 * the table is reset.
 */
#include "framework/data/localization/LocalizationCfg.h"

#include "engine/text/Utf8.h"
#include "framework/core/tools/TextTools.h"
#include "framework/data/localization/LocalizationManager.h"
#include "framework/data/localization/RichTagManager.h"

#include <fmt/core.h>

namespace OrlimGame {

namespace {

/// Lower case of the ASCII letters only, so that the result never depends on the C locale.
std::string Lower(std::string text) {
    // The bytes of non-ASCII UTF-8 characters lie outside A to Z, so they pass through unchanged.
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

} // namespace

void LocalizeVO::RichTagPreview() {
    richText = RichTagManager::Instance().CovertText(text);
}

void LocalizeVO::Describe(Engine::TypeBuilder<LocalizeVO>& type) {
    type.Field("inited", &LocalizeVO::inited)
        .Field("id", &LocalizeVO::id)
        .Field("text", &LocalizeVO::text)
        .Field("richText", &LocalizeVO::richText);
}

std::optional<std::string> LocalizationCfg::GetText(std::string_view id) {
    // Asking first keeps a missing id apart from an id whose text is empty: the one gives none,
    // the other "".
    if (!HasData(id)) {
        return std::nullopt;
    }
    return GetData(id).text;
}

const std::vector<PopUpDataCollection>& LocalizationCfg::GetSelectionList(const std::string& filter, int maxChar) {
    if (_cacheSelectionList) {
        return *_cacheSelectionList;
    }
    // Filled before the loop, so that a list without a single match counts as built too.
    _cacheSelectionList.emplace();
    for (const LocalizeVO& vo : ConfigList()) {
        if (!filter.empty() && Lower(vo.text).find(filter) == std::string::npos &&
            Lower(vo.id).find(filter) == std::string::npos) {
            continue;
        }
        std::string label = fmt::format("{}({})", vo.id, OrlimTool::RemoveRichTags(vo.text));
        // The cut counts code points, not bytes, so it cannot split a UTF-8 character. With
        // maxChar 5, "ok(Hello)" becomes "ok(He...": the dots come on top of the limit.
        std::u32string characters = Engine::DecodeUtf8(label);
        if (maxChar > 0 && characters.size() > static_cast<size_t>(maxChar)) {
            label = Engine::EncodeUtf8(std::u32string_view(characters).substr(0, static_cast<size_t>(maxChar))) + "...";
        }
        _cacheSelectionList->push_back({vo.id, std::move(label)});
    }
    return *_cacheSelectionList;
}

std::vector<DropdownItem> LocalizationCfg::TextDropDownItems() {
    // The primary table is empty until the manager is initialised, and an editor may ask for the
    // items before anything has done so.
    LocalizationManager::EnsureInitInEditor();
    std::vector<DropdownItem> items;
    for (const auto& item : LocalizationManager::Instance().PrimaryLocalizeCfg().GetSelectionList("", 0)) {
        // The item shows the label but stores the plain id.
        items.push_back({item.guiLabel, item.stringValue});
    }
    return items;
}

LocalizeVO LocalizationCfg::OnDecodeCSVHandle(CSVLine& data, std::string& key) {
    LocalizeVO vo;
    vo.id = data.GetString("id");
    vo.text = data.GetString("text");
    vo.inited = true;
    key = vo.id;
    return vo;
}

void LocalizationCfg::OnProviderEditorItemHandle(ConfigEditorItem& editorItem, const LocalizeVO& vo) {
    editorItem.displayName = fmt::format("{}({})", vo.id, vo.text);
}

void LocalizationCfg::OnParserResetHandle() {
    CSVConfig::OnParserResetHandle();
    // The list was built from the old rows; kept, it would go on offering ids of the previous file
    // after a language switch.
    _cacheSelectionList.reset();
}

} // namespace OrlimGame
