/*
 * Supplies two small tables with their records, one stored by value and one through shared
 * pointers. For each row a table's decode handler builds the record and hands back its key, and
 * another handler makes the display name for the editor list. The Describe functions name the
 * fields, so that general code can turn a record back into cells.
 */
#pragma once

#include "engine/core/TypeBuilder.h"
#include "framework/data/tables/CSVConfig.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

/// The tables the tests read: a value record and a class record.
namespace TableRecords {

enum class Rarity { Common = 0, Rare = 1 };
// Being inline lets several source files include this header without defining the function twice.
inline auto DescribeEnum(Rarity) {
    return std::array{std::pair{"Common", Rarity::Common}, std::pair{"Rare", Rarity::Rare}};
}

struct PropVO {
    bool inited = false;
    std::string id;
    std::string name;
    int count = 0;
    Rarity rarity = Rarity::Common;
    std::vector<std::string> tags;

    // WriterTest expects a record's cells in this order, so moving a field here changes its
    // result.
    static void Describe(Engine::TypeBuilder<PropVO>& type) {
        type.Field("inited", &PropVO::inited)
            .Field("id", &PropVO::id)
            .Field("name", &PropVO::name)
            .Field("count", &PropVO::count)
            .Field("rarity", &PropVO::rarity)
            .Field("tags", &PropVO::tags);
    }
};

class PropCfg : public OrlimGame::CSVConfig<PropVO, PropCfg> {
public:
    PropCfg() : CSVConfig("Config/props") {}
    int resets = 0;

protected:
    // The key is returned through the reference. A rarity that is not exactly a member's name
    // throws a CellError out of this handler.
    PropVO OnDecodeCSVHandle(OrlimGame::CSVLine& data, std::string& key) override {
        PropVO vo;
        vo.inited = true;
        vo.id = data.GetString("id");
        vo.name = data.GetString("name");
        vo.count = data.GetInt("count");
        vo.rarity = OrlimGame::CSVLine::GetStringEnum<Rarity>(data.GetString("rarity"));
        vo.tags = OrlimGame::ConfigUtil::Parser2List(data.GetString("tags"));
        key = vo.id;
        return vo;
    }
    void OnProviderEditorItemHandle(OrlimGame::ConfigEditorItem& item, const PropVO& vo) override {
        item.displayName = vo.id + "(" + vo.name + ")";
    }
    // The base handler has to run as well; the counter only records that a reset took place.
    void OnParserResetHandle() override {
        CSVConfig::OnParserResetHandle();
        ++resets;
    }
};

struct NoteVO {
    std::string key;
    std::string text;

    static void Describe(Engine::TypeBuilder<NoteVO>& type) {
        type.Field("key", &NoteVO::key).Field("text", &NoteVO::text);
    }
};

/// A table of which several exist side by side, each with its own file.
class NoteCfg : public OrlimGame::CSVConfig<std::shared_ptr<NoteVO>> {
public:
    using CSVConfig::CSVConfig;

protected:
    // The record is returned even for a draft; the empty key alone keeps it out.
    std::shared_ptr<NoteVO> OnDecodeCSVHandle(OrlimGame::CSVLine& data, std::string& key) override {
        auto vo = std::make_shared<NoteVO>();
        vo->key = data.GetString("key");
        vo->text = data.GetString("text");
        // A note marked as a draft is left out of the table.
        key = vo->text == "draft" ? "" : vo->key;
        return vo;
    }
    void OnProviderEditorItemHandle(OrlimGame::ConfigEditorItem& item, const std::shared_ptr<NoteVO>& vo) override {
        item.displayName = "<b>" + vo->key + "</b>";
    }
};

} // namespace TableRecords
