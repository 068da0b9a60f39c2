/*
 * Checks how configuration tables are read from CSV, looked up by id and read again when a file
 * changes. The fixture gives the resource service two folders, one with fixed tables and a
 * temporary one whose notes file a test can rewrite. PropCfg is used through its shared instance
 * and NoteCfg through tables made on the spot, which shows two answers to an unknown id. Many
 * tests also compare the log, so lines from the first read have to be accounted for or cleared.
 */
#include "TableLog.h"
#include "TableRecords.h"
#include "engine/resources/Resources.h"
#include "framework/data/tables/TextResource.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace OrlimGame;
using namespace TableRecords;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct ConfigTable : testing::Test, TableLog {
    std::filesystem::path folder;
    // Not owned: the application holds the service.
    Engine::Resources* resources = nullptr;

    ConfigTable() {
        // A writable copy, because mkdtemp fills in the X's in place.
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-tables-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        std::filesystem::create_directories(folder / "Config");
        // Three rows but two records: the decoder leaves the id of "b" empty, and such a row isn't
        // stored.
        std::ofstream(folder / "Config/notes.csv") << "key,text\na,first\nb,draft\nc,third\n";
        resources = &app.AddService(std::make_shared<Engine::Resources>());
        resources->AddFolder(QUARROW_TABLE_FIXTURES);
        resources->AddFolder(folder);
        // Comes before any table is made, since a table may read its file as soon as it exists.
        RegisterTableLoaders(*resources);
    }
    ~ConfigTable() override { std::filesystem::remove_all(folder); }
};

TEST_F(ConfigTable, TheFirstRowOfAnIdWinsAndABadEnumerationRowIsSkipped) {
    PropCfg& props = PropCfg::Instance();
    // Read as soon as it is made.
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(&props, &PropCfg::Instance());
    EXPECT_EQ(props.GetData("7").name, "Lamp");
    EXPECT_THAT(props.GetData("7").tags, ElementsAre("a", "b"));
    // A number is looked up as its text, so 12 finds "12" and not "012"; the two ids are separate
    // records.
    EXPECT_EQ(props.GetData(12).name, "Key");
    EXPECT_EQ(props.GetData("012").name, "Old key");
    EXPECT_EQ(props.GetData("012").rarity, Rarity::Rare);
    EXPECT_FALSE(props.HasData("5"));
    // The repeated 7 and the skipped row don't count. What remains is "7", "12" and "012".
    ASSERT_EQ(props.ConfigList().size(), 3u);
    EXPECT_EQ(props.ConfigList()[0].id, "7");
    EXPECT_EQ(props.ConfigList()[2].id, "012");
    ASSERT_EQ(errors.size(), 3u);
    // One repeated id gives two lines, this one and the next, and the bad enumeration value gives
    // the third.
    EXPECT_EQ(errors[0], "Config/props表里有数据重复，重复值为7，请检查.");
    EXPECT_EQ(errors[1], "Config/props文件键值重复:7");
    EXPECT_THAT(errors[2], testing::AllOf(testing::HasSubstr("Config/props"), testing::HasSubstr("Purple")));
    EXPECT_THAT(props.Headers(), ElementsAre("id", "name", "count", "rarity", "tags"));
    EXPECT_EQ(props.IdName(), "id");
}

TEST_F(ConfigTable, AMissingIdGivesTheDefaultRecordWithoutALogLine) {
    PropCfg& props = PropCfg::Instance();
    // Gets the read and its error lines out of the way, so that after the clear only the lookups
    // could log.
    props.ConfigList();
    errors.clear();
    // PropCfg hands out a record that can be used but has inited false, whereas NoteCfg below
    // gives null, which its callers have to check.
    EXPECT_FALSE(props.GetData("").inited);
    EXPECT_FALSE(props.GetData("99").inited);
    EXPECT_FALSE(props.HasData(""));
    NoteCfg notes("Config/notes");
    EXPECT_EQ(notes.GetData("missing"), nullptr);
    EXPECT_EQ(notes.GetData("a")->text, "first");
    // The decoder left the draft's id empty, so it is not stored.
    EXPECT_FALSE(notes.HasData("b"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ConfigTable, TheListStaysUntilTheTableIsReadAgain) {
    NoteCfg notes("Config/notes");
    const auto* first = &notes.ConfigList();
    // The same address shows that the list is kept and not built anew for each call.
    EXPECT_EQ(&notes.ConfigList(), first);
    // A copy, so it still has its two records after the reload replaces the table's own list.
    auto before = notes.ConfigList();
    std::ofstream(folder / "Config/notes.csv") << "key,text\nz,last\n";
    resources->ReleaseUnused();
    notes.Reload();
    ASSERT_EQ(notes.ConfigList().size(), 1u);
    EXPECT_EQ(notes.ConfigList()[0]->key, "z");
    EXPECT_EQ(before.size(), 2u);
    EXPECT_THAT(infos, testing::Contains("重新读取:Config/notes"));

    // Without the reset, the records change but the list handed out stays.
    notes.SetCSV(CSV("inline", "key,text\nq,more\n"));
    EXPECT_EQ(notes.ConfigList().size(), 1u);
    EXPECT_TRUE(notes.HasData("q"));
    notes.LoadCSV(CSV("inline", "key,text\nq,more\n"));
    EXPECT_EQ(notes.ConfigList().size(), 1u);
    // The old and the new list both have one entry, so only the key tells them apart.
    EXPECT_EQ(notes.ConfigList()[0]->key, "q");
}

TEST_F(ConfigTable, AMissingOrNarrowFileGivesAnEmptyTable) {
    NoteCfg missing("Config/none");
    EXPECT_THAT(missing.ConfigList(), IsEmpty());
    EXPECT_THAT(errors, ElementsAre("csv文件不存在：Config/none"));
    NoteCfg narrow("Config/narrow");
    EXPECT_THAT(narrow.ConfigList(), IsEmpty());
    // The header was read even though the table has no records.
    EXPECT_EQ(narrow.IdName(), "id");
}

TEST_F(ConfigTable, FileNamesCompareExactly) {
    NoteCfg unnamed;
    // An empty name matches nothing, not even the empty name of this table.
    EXPECT_FALSE(unnamed.IsSameFile(""));
    // A table without a name still answers the reload: it logs the line with an empty name and
    // reports no error.
    unnamed.OnCSVFileReload("resources/Config/props.csv");
    EXPECT_THAT(infos, ElementsAre("重新读取:"));
    EXPECT_THAT(errors, IsEmpty());
    NoteCfg notes("Config/notes");
    EXPECT_TRUE(notes.IsSameFile("Config/notes"));
    EXPECT_FALSE(notes.IsSameFile("config/notes"));
    notes.ConfigList();
    PropCfg& props = PropCfg::Instance();
    props.ConfigList();
    // Compared with a starting count, because reading the table may already have reset it.
    int resets = props.resets;
    // The path carries a leading folder and an extension, and still matches the table
    // "Config/props". The notes path after it must leave the count alone.
    props.OnCSVFileReload("resources/Config/props.csv");
    EXPECT_EQ(props.resets, resets + 1);
    props.OnCSVFileReload("resources/Config/notes.csv");
    EXPECT_EQ(props.resets, resets + 1);
}

} // namespace
