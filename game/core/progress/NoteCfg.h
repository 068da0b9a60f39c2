#pragma once

#include "engine/core/TypeBuilder.h"
#include "framework/data/tables/CSVConfig.h"
#include "framework/data/tables/CSVLine.h"
#include "game/core/flow/CardDataId.h"

#include <string>
#include <vector>

namespace Quarrow {

/// One row of the note table: a note's id, its chapter and the text ids of its title and content.
struct NoteVO {
    std::string ID;
    CardDataId Type = CardDataId::amberveil;
    std::string TitleKey;
    std::string ContentKey;

    static void Describe(Engine::TypeBuilder<NoteVO>& type);
};

/// The note table "Config/Note", keyed by the notes' ids; its "Type" cells name chapters.
class NoteCfg : public OrlimGame::CSVConfig<NoteVO, NoteCfg> {
public:
    NoteCfg() : CSVConfig("Config/Note") {}

    /// The notes of the chapter with that key, in table order.
    std::vector<NoteVO> GetCurrentNotes(std::string_view typeName);
    /// The inspector's choice of note: each id, labelled by the id, "." and its title in the primary language.
    static std::vector<OrlimGame::PopUpDataCollection> IDList();

protected:
    NoteVO OnDecodeCSVHandle(OrlimGame::CSVLine& data, std::string& key) override;
    void OnProviderEditorItemHandle(OrlimGame::ConfigEditorItem& editorItem, const NoteVO& vo) override;
};

} // namespace Quarrow
