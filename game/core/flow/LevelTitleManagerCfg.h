#pragma once

#include "engine/core/TypeBuilder.h"
#include "framework/data/tables/CSVConfig.h"
#include "framework/data/tables/CSVLine.h"

#include <optional>
#include <string>

namespace Quarrow {

/// One chapter's title: the chapter key and the text id of its title.
struct LevelTitleManagerVO {
    std::string SlotDataID;
    std::string TitleID;

    static void Describe(Engine::TypeBuilder<LevelTitleManagerVO>& type);
};

/// The chapter titles "Config/LevelTitleManager", one row per chapter key.
class LevelTitleManagerCfg : public OrlimGame::CSVConfig<LevelTitleManagerVO, LevelTitleManagerCfg> {
public:
    LevelTitleManagerCfg() : CSVConfig("Config/LevelTitleManager") {}

    /// The title's text id of the chapter; nothing for a key without a row.
    std::optional<std::string> GetTitleID(const std::string& slotDataID);

protected:
    LevelTitleManagerVO OnDecodeCSVHandle(OrlimGame::CSVLine& data, std::string& key) override;
    void OnProviderEditorItemHandle(OrlimGame::ConfigEditorItem& editorItem, const LevelTitleManagerVO& vo) override;
};

} // namespace Quarrow
