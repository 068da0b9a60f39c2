#pragma once

#include "engine/core/TypeBuilder.h"
#include "framework/data/tables/CSVConfig.h"
#include "framework/data/tables/CSVLine.h"

#include <optional>
#include <string>
#include <vector>

namespace OrlimGame {

/// One text of a language's text table: its id and the text, which may hold rich tags.
struct LocalizeVO {
    bool inited = false;
    std::string id;
    std::string text;
    /// The text with its rich tags converted, for the authoring tools only.
    std::string richText;

    void RichTagPreview();
    static void Describe(Engine::TypeBuilder<LocalizeVO>& type);
};

/// The texts of one language by id, one table for each language loaded.
class LocalizationCfg : public CSVConfig<LocalizeVO> {
public:
    LocalizationCfg() = default;
    explicit LocalizationCfg(std::string fileName) : CSVConfig(std::move(fileName)) {}

    /// The text of the id; none when the table lacks it.
    std::optional<std::string> GetText(std::string_view id);

    /// The ids for an inspector, labelled by their texts without rich tags, cut to `maxChar` characters and "..."
    /// when `maxChar` is above 0; rows are kept when the filter is empty or in the lower-cased id or text. Built on
    /// the first call and handed out again, whatever is passed, until the table is read again.
    const std::vector<PopUpDataCollection>& GetSelectionList(const std::string& filter, int maxChar);
    /// The primary table's ids, unfiltered and uncut, as inspector items.
    static std::vector<DropdownItem> TextDropDownItems();

protected:
    LocalizeVO OnDecodeCSVHandle(CSVLine& data, std::string& key) override;
    void OnProviderEditorItemHandle(ConfigEditorItem& editorItem, const LocalizeVO& vo) override;
    void OnParserResetHandle() override;

private:
    std::optional<std::vector<PopUpDataCollection>> _cacheSelectionList;
};

} // namespace OrlimGame
