/*
 * Covers the way back from tables to text, and the editor items built on table records. A CSV is
 * edited through a writer, written out and read again, while PropCfg and NoteCfg provide items
 * that are listed, created, cloned and given tree paths. The fixture registers the folder and the
 * loaders first, since loading by path depends on both. The last test needs no application, as it
 * only lists enumeration members.
 */
#include "TableLog.h"
#include "TableRecords.h"
#include "engine/resources/Resources.h"
#include "framework/data/tables/CSVWriteFile.h"
#include "framework/data/tables/TextResource.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

using namespace OrlimGame;
using namespace TableRecords;
using testing::ElementsAre;

namespace {

// The TableLog base is built before the constructor body runs, so the application exists when the
// service is added and its log lines are already being collected.
struct Writer : testing::Test, TableLog {
    Engine::Resources* resources = nullptr;
    Writer() {
        resources = &app.AddService(std::make_shared<Engine::Resources>());
        resources->AddFolder(QUARROW_TABLE_FIXTURES);
        RegisterTableLoaders(*resources);
    }
    // Paths are relative to the fixture folder and leave out the extension: "people" stands for
    // people.csv.
    std::string Text(const char* path) { return resources->Load<TextResource>(path)->Text(); }
};

TEST_F(Writer, AWrittenTableReadsBackTheSame) {
    CSV csv("people", Text("people"));
    CSVWriteFile writer(csv);
    writer.ChangeCellValue("1", "name", "Ann, the \"first\"");
    // Neither id 9 nor the column colour exists. Both changes are dropped: the table read back
    // still has three rows and no such column.
    writer.ChangeCellValue("9", "name", "nobody");
    writer.ChangeCellValue("2", "colour", "red");
    std::string text = writer.GetResultString();
    EXPECT_FALSE(text.ends_with('\n'));
    // The marks # and ! are put back in front of the first cell of their rows. The comment row has
    // two cells under four headers and is not filled up.
    EXPECT_THAT(text,
                testing::StartsWith("id,#note,name,count\n#comment for name,how many\n!string,string,int,string\n"));
    CSV back("people", text);
    EXPECT_EQ(back.Headers(), csv.Headers());
    EXPECT_EQ(back.Comments(), csv.Comments());
    EXPECT_EQ(back.HeaderTypes(), csv.HeaderTypes());
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back.GetValueByLineAndRow("1", "name"), "Ann, the \"first\"");
    // The two tables own separate rows, so the contents are compared and not the pointers.
    EXPECT_EQ(*back.GetLineText("2"), *csv.GetLineText("2"));
    EXPECT_EQ(*back.GetLineText("3"), *csv.GetLineText("3"));
    EXPECT_FALSE(back.GetLineText("2")->contains("colour"));
    // The table the writer was made from is untouched.
    EXPECT_EQ(csv.GetValueByLineAndRow("1", "name"), "Bob, Jr.");
}

TEST_F(Writer, ARepeatedIdIsWrittenWithItsLastRow) {
    CSV csv("dup", "id,v\n1,a\n2,b\n1,c\n");
    // The writer keeps the order and number of the rows but takes their cells by id. The first and
    // third row both have id 1, whose last cells are 1,c, so "a" is lost and 1,c appears twice.
    EXPECT_EQ(CSVWriteFile(csv).GetResultString(), "id,v\n1,c\n2,b\n1,c");
    EXPECT_EQ(CSVWriteFile::GetCsvCellValue(CSVWriteFile::Rows(), "1", "v"), std::nullopt);
}

TEST_F(Writer, ARecordBecomesARowOfCellTexts) {
    PropCfg& props = PropCfg::Instance();
    props.InitEditorItems();
    ASSERT_EQ(props.EditorItems().size(), 3u);
    ConfigEditorItem& lamp = *props.EditorItems()[0];
    EXPECT_EQ(lamp.displayName, "7(Lamp)");
    EXPECT_EQ(lamp.GetIdValue(props), "7");
    // A flag becomes "True", a list is joined with semicolons, and an enumeration is written as
    // its number, though the decode handler reads it by name.
    CSV::Row row = props.GetTableData(lamp.data);
    EXPECT_THAT(row,
                ElementsAre(testing::Pair("inited", "True"), testing::Pair("id", "7"), testing::Pair("name", "Lamp"),
                            testing::Pair("count", "1"), testing::Pair("rarity", "0"), testing::Pair("tags", "a;b")));
    EXPECT_EQ(props.GetTableData(props.EditorItems()[1]->data).find("tags")->second, "");
    EXPECT_EQ(props.GetTableData(props.EditorItems()[1]->data).find("rarity")->second, "1");

    // Listing items are not linked to their table.
    errors.clear();
    // An item from the list does not know its table. It has no file name, gives an empty row and
    // cannot be cloned, and the three calls together log one line.
    EXPECT_FALSE(lamp.FileName().has_value());
    EXPECT_EQ(lamp.GetTableData().size(), 0u);
    EXPECT_EQ(lamp.Clone(), nullptr);
    EXPECT_THAT(errors, ElementsAre("CsvConfig 文件不存在: 7(Lamp)"));

    auto dropdown = ConfigUtil::GetConfigDropdownItems(props);
    EXPECT_EQ(dropdown.front(), (DropdownItem{"None", ""}));
    EXPECT_EQ(dropdown[1], (DropdownItem{"7(Lamp)", "7"}));
    // The drop-down starts with "None", so the first record is at index 1, whereas this list
    // starts with the records themselves. The id is text and keeps its leading zero.
    EXPECT_EQ(props.SelectionIdList()[2], (PopUpDataCollection{"012", "012(Old key)"}));
}

TEST_F(Writer, CreatedAndClonedItemsBelongToTheirTable) {
    PropCfg& props = PropCfg::Instance();
    auto made = props.Create();
    // The display name is id + "(" + name + ")", and both are still empty.
    EXPECT_EQ(made->displayName, "()");
    EXPECT_EQ(made->FileName(), "Config/props");
    EXPECT_EQ(made->ConfigName(), "props");
    EXPECT_EQ(made->IdName(), "id");
    // The stored value carries no type of its own. The cast holds because items of PropCfg contain
    // a PropVO.
    auto* record = static_cast<PropVO*>(made->data.value.get());
    record->id = "40";
    record->name = "Fan";
    EXPECT_EQ(made->IdValue(), "40");
    made->SetModifyState(ConfigEditorItemState::Added);

    auto clone = made->Clone();
    ASSERT_TRUE(clone);
    // The name is built anew from the record, so the clone shows the id and name set after
    // creation. The modify state is copied too.
    EXPECT_EQ(clone->displayName, "40(Fan)");
    EXPECT_EQ(clone->treePath, "/props/40(Fan)");
    EXPECT_EQ(clone->ModifyState(), ConfigEditorItemState::Added);
    // Changing the clone's record must leave the first one alone, which shows that the record
    // itself was copied.
    static_cast<PropVO*>(clone->data.value.get())->name = "Other";
    EXPECT_EQ(record->name, "Fan");

    int calls = 0;
    // Counts a call only if the item passed in is the one that changed.
    made->OnValueChangedAction = [&](ConfigEditorItem& item) { calls += &item == made.get(); };
    made->OnValueChanged();
    EXPECT_TRUE(made->EndChangeCheck());
    EXPECT_FALSE(made->IsValueChanged());
    EXPECT_EQ(calls, 1);
    made->InsertUnder(clone);
    EXPECT_EQ(made->GetInsertUnderItem(), clone);
    made->CleanInsertUnder();
    EXPECT_EQ(made->GetInsertUnderItem(), nullptr);
}

TEST_F(Writer, TheTreePathDropsTagsAndAMissingIdFieldIsLogged) {
    auto notes = std::make_shared<NoteCfg>("Config/notes");
    notes->LoadCSV(CSV("Config/notes", "key,text\na,first\n"));
    auto item = notes->Create();
    item->displayName = "<color=#ff0000>red</color> note";
    EXPECT_EQ(item->GetTreePath(), "/notes/red note");
    EXPECT_EQ(item->GetIdValue(*notes), "");

    auto renamed = std::make_shared<NoteCfg>();
    renamed->LoadCSV(CSV("Config/other", "name,text\na,first\n"));
    errors.clear();
    // The id field is named by the table's first column. Here that is "name", but a NoteVO has
    // only key and text, so the lookup logs an error and gives an empty id.
    EXPECT_EQ(item->GetIdValue(*renamed), "");
    EXPECT_THAT(errors, ElementsAre("TableRecords::NoteVO 未找到成员变量：name"));
}

TEST(Dropdowns, EnumerationsListTheirMembers) {
    EXPECT_THAT(ConfigUtil::GetIntEnumDropdownItems<Rarity>(),
                ElementsAre(DropdownItem{"None", ""}, DropdownItem{"0(Common)", "0"}, DropdownItem{"1(Rare)", "1"}));
    EXPECT_THAT(ConfigUtil::GetStringEnumDropdownList<Rarity>(),
                ElementsAre(PopUpDataCollection{"Common", "Common"}, PopUpDataCollection{"Rare", "Rare"}));
    EXPECT_EQ(ConfigUtil::GetIntEnumDropdownList<Rarity>()[1], (PopUpDataCollection{"1", "1(Rare)"}));
    EXPECT_EQ(ConfigUtil::GetStringEnumDropdownItems<Rarity>().size(), 3u);
    EXPECT_THAT(ConfigUtil::LevelDropDownItems(), ElementsAre(DropdownItem{"", ""}));
}

} // namespace
