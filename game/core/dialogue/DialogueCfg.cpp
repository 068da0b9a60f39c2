#include "game/core/dialogue/DialogueCfg.h"

namespace Quarrow {

void DialogueVO::Describe(Engine::TypeBuilder<DialogueVO>& type) {
    type.Field("id", &DialogueVO::id).Field("localizationKey", &DialogueVO::localizationKey);
}

void DialogueCfg::GetDialogues(const std::vector<std::string>& ids, std::vector<DialogueVO>& result) {
    for (const auto& id : ids) {
        if (const DialogueVO* row = Find(id)) {
            result.push_back(*row);
        }
    }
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
