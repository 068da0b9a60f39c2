/*
 * Turns table rows into DialogueVO values and serves them by id or as a labelled list. The decoder
 * hands the row's id back through `key`, and that key is what GetDialogues looks up.
 */
#include "game/core/dialogue/DialogueCfg.h"

#include "framework/data/localization/LocalizationCfg.h"
#include "framework/data/localization/LocalizationManager.h"

namespace Quarrow {

void DialogueVO::Describe(Engine::TypeBuilder<DialogueVO>& type) {
    type.Field("id", &DialogueVO::id).Field("localizationKey", &DialogueVO::localizationKey);
}

void DialogueCfg::GetDialogues(const std::vector<std::string>& ids, std::vector<DialogueVO>& result) {
    for (const auto& id : ids) {
        // An id without a row leaves no gap: ids a, x, b with no row x append two rows. A repeated
        // id appends its row again.
        if (const DialogueVO* row = Find(id)) {
            result.push_back(*row);
        }
    }
}

std::vector<OrlimGame::PopUpDataCollection> DialogueCfg::IDList() {
    OrlimGame::LocalizationCfg& texts = OrlimGame::LocalizationManager::Instance().PrimaryLocalizeCfg();
    std::vector<OrlimGame::PopUpDataCollection> list;
    for (const DialogueVO& vo : Instance().ConfigList()) {
        // A row "d1" whose text is missing is still listed, labelled "d1.".
        list.push_back({vo.id, vo.id + "." + texts.GetText(vo.localizationKey).value_or("")});
    }
    return list;
}

DialogueVO DialogueCfg::OnDecodeCSVHandle(OrlimGame::CSVLine& data, std::string& key) {
    DialogueVO vo;
    vo.id = data.GetString("id");
    vo.localizationKey = data.GetString("localizationKey");
    key = vo.id;
    return vo;
}

void DialogueCfg::OnProviderEditorItemHandle(OrlimGame::ConfigEditorItem& editorItem, const DialogueVO& vo) {
    editorItem.displayName = vo.id;
}

} // namespace Quarrow
