/*
 * Turns the rows of the achievement table into AchievementVO values and labels them for the
 * editor. The table base hands each CSV line to OnDecodeCSVHandle, and the decoded rows come back
 * through ConfigList, which SelectionIds reads. Titles and descriptions stay text ids in a row;
 * SelectionIds looks up the title's wording when it runs.
 */
#include "framework/data/achievements/AchievementCfg.h"

#include "framework/data/localization/LocalizationManager.h"

#include <fmt/core.h>

namespace OrlimGame {

// Each quoted name is paired with its member by hand, so a field added to the row stays out of the
// type description until it is added here.
void AchievementVO::Describe(Engine::TypeBuilder<AchievementVO>& type) {
    type.Field("id", &AchievementVO::id)
        .Field("title", &AchievementVO::title)
        .Field("lockDesc", &AchievementVO::lockDesc)
        .Field("unlockDesc", &AchievementVO::unlockDesc)
        .Field("type", &AchievementVO::type);
}

// Joins id and title without a separator: id "a1" with the title text "First" gives "a1First". A
// title without a text leaves the id alone as the label, so the row can still be chosen.
std::vector<PopUpDataCollection> AchievementCfg::SelectionIds() {
    LocalizationCfg& texts = LocalizationManager::Instance().PrimaryLocalizeCfg();
    std::vector<PopUpDataCollection> list;
    for (const AchievementVO& vo : Instance().ConfigList()) {
        list.push_back({vo.id, vo.id + texts.GetText(vo.title).value_or("")});
    }
    return list;
}

AchievementVO AchievementCfg::OnDecodeCSVHandle(CSVLine& data, std::string& key) {
    AchievementVO vo;
    vo.id = data.GetString("id");
    vo.title = data.GetString("title");
    vo.lockDesc = data.GetString("lockDesc");
    vo.unlockDesc = data.GetString("unlockDesc");
    vo.type = data.GetIntEnum<AchievementType>("type");
    // The id doubles as the row's key, handed back through the reference parameter.
    key = vo.id;
    return vo;
}

// Shows the title's text id, not its wording, as in "a1(title_1)", so this label needs no language
// table.
void AchievementCfg::OnProviderEditorItemHandle(ConfigEditorItem& editorItem, const AchievementVO& vo) {
    editorItem.displayName = fmt::format("{}({})", vo.id, vo.title);
}

} // namespace OrlimGame
