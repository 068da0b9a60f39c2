/*
 * Turns rows of the note table into NoteVO values and offers them by chapter or as a list to
 * choose from. Decoding fills one value per row and hands back its ID as the key under which the
 * table files it.
 */
#include "game/core/progress/NoteCfg.h"

#include "framework/data/localization/LocalizationManager.h"

#include <fmt/core.h>

namespace Quarrow {

void NoteVO::Describe(Engine::TypeBuilder<NoteVO>& type) {
    type.Field("ID", &NoteVO::ID)
        .Field("Type", &NoteVO::Type)
        .Field("TitleKey", &NoteVO::TitleKey)
        .Field("ContentKey", &NoteVO::ContentKey);
}

// Compares the name of each row's Type with typeName and returns copies; a name that matches no
// row gives an empty list.
std::vector<NoteVO> NoteCfg::GetCurrentNotes(std::string_view typeName) {
    std::vector<NoteVO> notes;
    for (const NoteVO& vo : ConfigList()) {
        if (CardDataIdName(vo.Type) == typeName) {
            notes.push_back(vo);
        }
    }
    return notes;
}

std::vector<OrlimGame::PopUpDataCollection> NoteCfg::IDList() {
    OrlimGame::LocalizationCfg& texts = OrlimGame::LocalizationManager::Instance().PrimaryLocalizeCfg();
    std::vector<OrlimGame::PopUpDataCollection> list;
    for (const NoteVO& vo : Instance().ConfigList()) {
        // An ID "n1" titled "Letter" gives the label "n1.Letter"; with no text for the title key
        // it is just "n1.".
        list.push_back({vo.ID, vo.ID + "." + texts.GetText(vo.TitleKey).value_or("")});
    }
    return list;
}

NoteVO NoteCfg::OnDecodeCSVHandle(OrlimGame::CSVLine& data, std::string& key) {
    NoteVO vo;
    vo.ID = data.GetString("ID");
    vo.Type = OrlimGame::CSVLine::GetStringEnum<CardDataId>(data.GetString("Type"));
    vo.TitleKey = data.GetString("TitleKey");
    vo.ContentKey = data.GetString("ContentKey");
    key = vo.ID;
    return vo;
}

void NoteCfg::OnProviderEditorItemHandle(OrlimGame::ConfigEditorItem& editorItem, const NoteVO& vo) {
    editorItem.displayName = fmt::format("{}({})", vo.ID, vo.TitleKey);
}

} // namespace Quarrow
