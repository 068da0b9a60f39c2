#pragma once

#include "engine/core/TypeBuilder.h"
#include "framework/data/tables/CSVConfig.h"
#include "framework/data/tables/CSVLine.h"
#include "framework/data/tables/PopUpDataCollection.h"

#include <string>
#include <vector>

namespace Quarrow {

/// One line of dialogue: its id and the text id of what is said.
struct DialogueVO {
    std::string id;
    std::string localizationKey;

    static void Describe(Engine::TypeBuilder<DialogueVO>& type);
};

/// The dialogue lines "Config/Dialogue", one row per line, keyed by "id".
class DialogueCfg : public OrlimGame::CSVConfig<DialogueVO, DialogueCfg> {
public:
    DialogueCfg() : CSVConfig("Config/Dialogue") {}

    /// Appends the row of every id that has one, in the order of the ids.
    void GetDialogues(const std::vector<std::string>& ids, std::vector<DialogueVO>& result);
    /// For the editor's pick lists: each row's id, labelled with the id and the line in the primary language.
    static std::vector<OrlimGame::PopUpDataCollection> IDList();

protected:
    DialogueVO OnDecodeCSVHandle(OrlimGame::CSVLine& data, std::string& key) override;
    void OnProviderEditorItemHandle(OrlimGame::ConfigEditorItem& editorItem, const DialogueVO& vo) override;
};

} // namespace Quarrow
