/*
 * Finds the text id of a chapter's title by the chapter's key, from CSV rows decoded into small
 * records.
 */
#include "game/core/flow/LevelTitleManagerCfg.h"

namespace Quarrow {

void LevelTitleManagerVO::Describe(Engine::TypeBuilder<LevelTitleManagerVO>& type) {
    type.Field("SlotDataID", &LevelTitleManagerVO::SlotDataID).Field("TitleID", &LevelTitleManagerVO::TitleID);
}

std::optional<std::string> LevelTitleManagerCfg::GetTitleID(const std::string& slotDataID) {
    const LevelTitleManagerVO* row = Find(slotDataID);
    // The id is copied out, so the caller holds no pointer into the table.
    return row ? std::optional<std::string>(row->TitleID) : std::nullopt;
}

LevelTitleManagerVO LevelTitleManagerCfg::OnDecodeCSVHandle(OrlimGame::CSVLine& data, std::string& key) {
    LevelTitleManagerVO vo;
    vo.SlotDataID = data.GetString("SlotDataID");
    vo.TitleID = data.GetString("TitleID");
    // The row is filed under this key, which is why GetTitleID looks rows up by their SlotDataID.
    key = vo.SlotDataID;
    return vo;
}

void LevelTitleManagerCfg::OnProviderEditorItemHandle(OrlimGame::ConfigEditorItem& editorItem,
                                                      const LevelTitleManagerVO& vo) {
    editorItem.displayName = vo.SlotDataID;
}

} // namespace Quarrow
