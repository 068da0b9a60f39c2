/*
 * Exercises table reading in three layers: splitting text into cells, sorting the rows into
 * header, comment, type and data, and reading one data row through typed getters. Tables come from
 * literal text or from a fixture file, and the checks compare cells, lookups and logged lines.
 * Wherever a table is built, a TableLog is created first, because the constructor already logs
 * while it parses.
 */
#include "framework/data/tables/CSV.h"

#include "TableLog.h"
#include "framework/data/tables/CSVLine.h"

#include <gmock/gmock.h>

#include <array>
#include <fstream>
#include <sstream>

using namespace OrlimGame;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Names = std::vector<std::string>;

// The numbers start at 1, so a value read by number cannot be mistaken for a position in the list
// below.
enum class Tint { Red = 1, Blue = 2 };
// The argument only selects the overload; its value is unused. The names are matched exactly, so
// "Blue" is found, while "blue" and "Green" throw a CellError.
auto DescribeEnum(Tint) {
    return std::array{std::pair{"Red", Tint::Red}, std::pair{"Blue", Tint::Blue}};
}

// Binary mode hands the parser the line ends just as they are stored. A file that cannot be opened
// gives an empty text, so a missing fixture shows up as failed table checks and not as an error
// here.
std::string Fixture(const char* name) {
    std::ifstream file(std::string(QUARROW_TABLE_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(CsvParser, CellsFollowTheStateTable) {
    struct Case {
        const char* text;
        std::vector<std::vector<std::string>> rows;
    };
    // A quote opens a quoted cell only at the cell's start, so ab"c keeps its quote. Outside
    // quotes "\r", "\n" and "\r\n" each end a row; inside them a lone "\r" or "\n" is stored as
    // "\r\n". An empty line is a row without cells, yet a line end after the last row adds none.
    // In the last case the open cell holds a line end that the text itself never had.
    const Case cases[] = {
        {"a,b,\n", {{"a", "b", ""}}},
        {",a\n", {{"", "a"}}},
        {"a\n\nb", {{"a"}, {}, {"b"}}},
        {"\"x,y\",z", {{"x,y", "z"}}},
        {"\"say \"\"hi\"\"\"", {{"say \"hi\""}}},
        {"ab\"c,d", {{"ab\"c", "d"}}},
        {"\"one\ntwo\"\r\nx", {{"one\r\ntwo"}, {"x"}}},
        {"a\rb\r\nc\n", {{"a"}, {"b"}, {"c"}}},
        // A quote closed before other characters stays open until the next closing quote.
        {"\"ab\"cd,e\nf\",g", {{"abcd,e\r\nf", "g"}}},
        // Never closed: the cell runs to the end and keeps its last line end.
        {"\"open\nend\n", {{"open\r\nend\r\n"}}},
        {"\"\",\"a\"\"\"\r\n\r\n", {{"", "a\""}, {}}},
        {"\"x\ry\"", {{"x\r\ny"}}},
        {"\"", {{"\r\n"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvParser::Parse(c.text), c.rows) << c.text;
    }
}

TEST(CsvTable, ReadsHeaderCommentTypeAndDataRowsFromAFile) {
    TableLog log;
    CSV csv("Config/people", Fixture("people.csv"));
    EXPECT_THAT(csv.Headers(), ElementsAre("id", "#note", "name", "count"));
    // The comment row's first cell was only its mark, and the later comment row is ignored.
    EXPECT_THAT(*csv.Comments(), ElementsAre("comment for name", "how many"));
    // The types stand in header order: id, #note, name, count. So "int" belongs to name, and count
    // is a "string".
    EXPECT_THAT(*csv.HeaderTypes(), ElementsAre("string", "string", "int", "string"));
    EXPECT_EQ(csv.HeaderTypeData().find("count")->second, "string");
    ASSERT_EQ(csv.Count(), 3);
    // A column whose name begins with # is listed among the headers, but its cells are not stored
    // in the rows.
    EXPECT_THAT(csv.GetLineText("1")->find("#note"), testing::Eq(csv.GetLineText("1")->end()));
    // The number is an id, not a position; the text "1" finds the same row.
    EXPECT_EQ(csv.GetValueByLineAndRow(1, "name"), "Bob, Jr.");
    EXPECT_EQ(csv.GetValueByLineAndRow("2", "name"), "say \"hi\"");
    EXPECT_EQ(csv.GetValueByLineAndRow("3", "name"), "two\r\nlines");
    EXPECT_EQ(csv.GetValueByLineAndRow("9", "name"), "");
    EXPECT_EQ(csv.GetValueByLineAndRow("1", "nothing"), "");
    EXPECT_EQ(csv.GetDataByNameAndValue("count", "4"), csv.GetLineText("2"));
    // Both pairs must hold in one row. Count 5 belongs to id 3 and count 4 to id 2, so the next
    // query, for 3 with 4, finds nothing.
    EXPECT_EQ(csv.GetDataByNameAndValue(Names{"id", "count"}, Names{"3", "5"}), csv.GetLineText("3"));
    EXPECT_EQ(csv.GetDataByNameAndValue(Names{"id", "count"}, Names{"3", "4"}), nullptr);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(CsvTable, ABlankHeaderCellShiftsTheLaterCellsAndARepeatedIdKeepsBothLines) {
    TableLog log;
    CSV csv("Config/shift", "id,,name\n1,x,Bob\n1,y,Ann\n");
    // The blank name is dropped and the cells are matched by position to the names left. In
    // 1,y,Ann the name therefore gets "y", and "Ann" has no column. The lookup by id returns the
    // later row, while position 0 still reaches the first one.
    EXPECT_EQ(csv.GetValueByLineAndRow("1", "name"), "y");
    EXPECT_EQ(csv.Count(), 2);
    EXPECT_EQ(csv.GetDataByLine(0)->find("name")->second, "x");
    EXPECT_FALSE(csv.Comments().has_value());
    EXPECT_FALSE(csv.HeaderTypes().has_value());
    EXPECT_THAT(log.errors, ElementsAre("Config/shift表里有数据重复，重复值为1，请检查."));
}

TEST(CsvTable, TypeRowsAreCompactedAndARepeatedColumnNameKeepsItsFirstType) {
    TableLog log;
    CSV csv("Config/types", "id,a,a\n1,p,q\n!,x,y\n!int,int,int\n");
    // The mark-only first cell is dropped, so the types move one column to the left.
    EXPECT_THAT(*csv.HeaderTypes(), ElementsAre("x", "y", "string"));
    // Column a occurs twice with the types "y" and "string", and the first is kept. For the cells
    // it is the other way round: the later "q" replaces "p". The second type row changes nothing.
    EXPECT_THAT(csv.HeaderTypeData(), ElementsAre(testing::Pair("id", "x"), testing::Pair("a", "y")));
    EXPECT_EQ(csv.GetValueByLineAndRow(1, "a"), "q");
    EXPECT_THAT(log.errors, ElementsAre("文件Config/types有key重复:a"));
}

TEST(CsvTable, StructureFaultsAreLoggedAndLeaveNoRows) {
    struct Case {
        std::string text;
        std::string error;
        Names headers;
    };
    const Case cases[] = {
        {"id", "【CSV信息】表结构错误:bad", {}},
        // The one name found stays a column name.
        {"id,\n1\n", "【CSV错误】bad不是正确的csv文件！CSV文件必须包含至少两列！", {"id"}},
        // Only a byte order mark: no row at all, which counts as an empty header.
        {"\xEF\xBB\xBF", "【CSV错误】bad不是正确的csv文件！CSV文件必须包含至少两列！", {}},
    };
    for (const Case& c : cases) {
        // A fresh log for each case, so that exactly one error can be expected. The notice about a
        // byte order mark goes to the information lines and does not disturb this.
        TableLog log;
        CSV csv("bad", c.text);
        EXPECT_EQ(csv.Count(), 0);
        EXPECT_EQ(csv.Headers(), c.headers);
        EXPECT_THAT(csv.HeaderTypeData(), IsEmpty());
        EXPECT_FALSE(csv.Comments().has_value());
        EXPECT_THAT(csv.Datas(), IsEmpty());
        EXPECT_THAT(log.errors, ElementsAre(c.error));
    }
}

TEST(CsvTable, AByteOrderMarkIsLoggedAndRemoved) {
    TableLog log;
    CSV csv("marked", std::vector<std::uint8_t>{0xEF, 0xBB, 0xBF, 'i', 'd', ',', 'v', '\n', '7', ',', 'x'});
    EXPECT_THAT(csv.Headers(), ElementsAre("id", "v"));
    EXPECT_EQ(csv.GetValueByLineAndRow(7, "v"), "x");
    EXPECT_THAT(log.infos, ElementsAre("【CSV信息】文件marked含有BOM文件头，已自动去除！"));
    // The content keeps the bytes as they were given: 3 of the mark and 8 of text make 11,
    // although the first header reads "id".
    EXPECT_EQ(csv.Content().size(), 11u);
}

TEST(CsvTable, WrittenCellsAreQuotedOnlyWhenTheyMustBe) {
    EXPECT_EQ(CSV::ToCSVString("plain 文字"), "plain 文字");
    EXPECT_EQ(CSV::ToCSVString("a;b"), "\"a;b\"");
    EXPECT_EQ(CSV::ToCSVString("say \"hi\""), "\"say \"\"hi\"\"\"");
    // The line end is written as it stands; the reader would give it back as "\r\n".
    EXPECT_EQ(CSV::ToCSVString("a\nb"), "\"a\nb\"");
}

TEST(CsvLine, TypedGettersReadCellsAndFallBackToDefaults) {
    TableLog log;
    CSV csv("t", "id,n,f,b,e,word\n1,42,2.5,TRUE,2,Blue\n2,7x,abc,yes,9,Green\n3, -3 ,-0.5,1,0,2\n");
    CSVLine line;
    line.SetData(csv.GetLineText(1));
    EXPECT_EQ(line.GetInt("n"), 42);
    EXPECT_EQ(line.Get("missing", 5), 5);
    EXPECT_FLOAT_EQ(line.GetFloat("f"), 2.5f);
    EXPECT_TRUE(line.GetBool("b"));
    EXPECT_EQ(line.GetIntEnum<Tint>("e"), Tint::Blue);
    EXPECT_EQ(CSVLine::GetStringEnum<Tint>(line.GetString("word")), Tint::Blue);
    EXPECT_EQ(line.Get("missing", std::string_view("d")), "d");
    EXPECT_THAT(line.GetKeys(), ElementsAre("id", "n", "f", "b", "e", "word"));

    line.SetData(csv.GetLineText(2));
    // A number must fill the whole cell: "7x" is not read as 7 but gives 0, or the caller's
    // default.
    EXPECT_EQ(line.GetInt("n"), 0);
    EXPECT_EQ(line.Get("n", 8), 8);
    EXPECT_EQ(line.GetFloat("f"), 0.0f);
    EXPECT_FALSE(line.GetBool("b"));
    EXPECT_FALSE(line.GetBool("missing"));
    // A number need not name a member.
    EXPECT_EQ(static_cast<int>(line.GetIntEnum<Tint>("e")), 9);
    EXPECT_THROW(CSVLine::GetStringEnum<Tint>(line.GetString("word")), CellError);
    EXPECT_THROW(CSVLine::GetStringEnum<Tint>("blue"), CellError);

    line.SetData(csv.GetLineText(3));
    EXPECT_EQ(line.GetInt("n"), -3);
    EXPECT_FLOAT_EQ(line.GetFloat("f"), -0.5f);
    EXPECT_TRUE(line.GetBool("b"));
    EXPECT_EQ(CSVLine::GetStringEnum<Tint>(line.GetString("word")), Tint::Blue);
    // Blanks around a number are skipped only for the conversion; read as text, the cell keeps
    // them.
    EXPECT_EQ(line.Get("n", std::string_view()), " -3 ");
}

TEST(CsvLine, ANumberBeyondThirtyTwoBitsIsTheDefault) {
    TableLog log;
    CSV csv("t", "id,n\n1,2147483648\n2,-2147483648\n");
    CSVLine line;
    line.SetData(csv.GetLineText(1));
    // 2147483648 is one above the largest 32-bit value, so the default is returned and nothing
    // wraps round. The smallest value, in the next row, still fits.
    EXPECT_EQ(line.Get("n", -1), -1);
    line.SetData(csv.GetLineText(2));
    EXPECT_EQ(line.GetInt("n"), -2147483647 - 1);
}

} // namespace
