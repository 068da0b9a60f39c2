/*
 * Pins down the small language of table cells: how text is split into values, how values are
 * converted, and how they are written back. Records go through it as a whole, with ParserToKeyData
 * filling one through OnRead and KeyDataToText gathering what OnWrite hands to WriteData. Reward
 * nests a list inside a value, so it covers the braces in both directions, while Plain covers a
 * record that writes nothing.
 */
#include "framework/data/tables/BaseKeyData.h"

#include <gmock/gmock.h>

using namespace OrlimGame;
using namespace OrlimGame::ConfigUtil;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A reward: an item id, a count and an optional list of bonus ids.
class Reward : public BaseKeyData {
public:
    std::string item;
    int count = 0;
    std::vector<std::string> bonus;

protected:
    void OnRead() override {
        item = GetString(0);
        count = GetInt(1);
        // A nested list keeps its braces when the record is split.
        std::string nested = GetString(2);
        // The cell "gem#3#{x;y}" gives "{x;y}" here, and the list parser needs "x;y". Text that
        // comes without braces, such as "p;q", is used as it is.
        if (nested.starts_with('{') && nested.ends_with('}')) {
            nested = nested.substr(1, nested.size() - 2);
        }
        bonus = Parser2List(nested);
    }
    void OnWrite() const override {
        WriteData(item);
        WriteData(count);
        // An empty list writes no value at all, so "gem#1" comes back as "gem#1" and not with a
        // separator at its end.
        if (!bonus.empty()) {
            WriteData(bonus);
        }
    }
};

/// Reads its values and writes nothing back, so it keeps its text.
class Plain : public BaseKeyData {
protected:
    void OnRead() override {}
    void OnWrite() const override {}
};

TEST(CellSyntax, SplittingKeepsBraceGroupsAndTheQuotedRunWhole) {
    struct Case {
        std::string text;
        char separator;
        SplitOptions options;
        std::vector<std::string> parts;
    };
    // A separator inside a balanced brace group doesn't cut. Nor does one inside the quoted run,
    // which reaches from the first quote of a line to its last: in a;"b";"c;d" everything after
    // the first semicolon is one part. Braces come first, so in {a;"b};c"};d the group ends at the
    // first closing brace and the quotes protect nothing. An empty text has no parts, not one
    // empty part.
    const Case cases[] = {
        {"a#b##c", '#', SplitOptions::None, {"a", "b", "", "c"}},
        {"x;;y", ';', SplitOptions::RemoveEmptyEntries, {"x", "y"}},
        {"1#{2;3}#4", '#', SplitOptions::None, {"1", "{2;3}", "4"}},
        {"{1;2};3", ';', SplitOptions::RemoveEmptyEntries, {"{1;2}", "3"}},
        {"{a;{b;c}};d", ';', SplitOptions::None, {"{a;{b;c}}", "d"}},
        {"a;\"b;c\";d", ';', SplitOptions::None, {"a", "\"b;c\"", "d"}},
        {"", ';', SplitOptions::None, {}},
        // Unbalanced braces protect nothing, and no marker of the split is left behind.
        {"{a;b", ';', SplitOptions::None, {"{a", "b"}},
        {"a};{b", ';', SplitOptions::None, {"a}", "{b"}},
        // After a stray closing brace the depth is below 0, so only the inner pair bounds a group.
        {"};{x;{a;b}};c", ';', SplitOptions::None, {"}", "{x", "{a;b}}", "c"}},
        // More than ten groups, and a group that spans lines.
        {"{0};{1};{2};{3};{4};{5};{6};{7};{8};{9};{10;x}",
         ';',
         SplitOptions::None,
         {"{0}", "{1}", "{2}", "{3}", "{4}", "{5}", "{6}", "{7}", "{8}", "{9}", "{10;x}"}},
        {"{a\nb;c};d", ';', SplitOptions::None, {"{a\nb;c}", "d"}},
        // The quoted run ends on its line; quotes inside a group don't count.
        {"\"a;\nb\";c", ';', SplitOptions::None, {"\"a", "\nb\"", "c"}},
        {"a;\"b\";\"c;d\"", ';', SplitOptions::None, {"a", "\"b\";\"c;d\""}},
        {"{a;\"b};c\"};d", ';', SplitOptions::None, {"{a;\"b}", "c\"}", "d"}},
    };
    for (const Case& c : cases) {
        // Prints the cell's text on failure, as the cases have no names.
        EXPECT_EQ(SplitEx(c.text, c.separator, c.options), c.parts) << c.text;
    }
}

TEST(CellSyntax, ValuesNumbersAndTruthReadByTheirRules) {
    // The two lists differ on empty text: the first has no values, the second one empty value.
    EXPECT_THAT(ParserValueList(""), IsEmpty());
    EXPECT_THAT(ParserSubValueList(""), ElementsAre(""));
    EXPECT_THAT(ParserSubValueList("a$$b"), ElementsAre("a", "", "b"));
    EXPECT_FALSE(ParserValueList("a#b", ParserType::normalSub).has_value());
    // An unreadable number becomes 0 and keeps its place, so later values don't shift.
    EXPECT_THAT(Parser2IntList("1;x;-3"), ElementsAre(1, 0, -3));
    // Two parts are enough and leave z at 0, while a single part gives the zero vector. An
    // unreadable part costs only its own component.
    EXPECT_EQ(Parser2Vector3("1.5#2"), glm::vec3(1.5f, 2, 0));
    EXPECT_EQ(Parser2Vector3("1#2#3"), glm::vec3(1, 2, 3));
    EXPECT_EQ(Parser2Vector3("7"), glm::vec3(0));
    EXPECT_EQ(Parser2Vector3("a#2"), glm::vec3(0, 2, 0));
    // The whole text has to be a number; leading digits don't count.
    EXPECT_EQ(ToInt("12ab"), 0);
    EXPECT_FLOAT_EQ(ToFloat("0.25"), 0.25f);
    // Text that names a non-finite value gives 0, so a table can't bring NaN or infinity into
    // calculations.
    EXPECT_EQ(ToFloat("nan"), 0.0f);
    EXPECT_EQ(ToFloat("-inf"), 0.0f);
    for (const char* no : {"", "0", "false", "FALSE", "False"}) {
        EXPECT_FALSE(ToBool(no)) << no;
    }
    // Whatever isn't on the short list of false words is true, even "no".
    for (const char* yes : {"no", "1", "true", "x"}) {
        EXPECT_TRUE(ToBool(yes)) << yes;
    }
}

TEST(CellSyntax, WritingWrapsWhatASemicolonWouldCut) {
    EXPECT_EQ(ValueListToText({"1", "2;3", "4"}, false), "1#{2;3}#4");
    // Text already in braces isn't wrapped again, and the empty last value still gets its
    // separator.
    EXPECT_EQ(ValueListToText({"{2;3}", ""}, true), "{2;3}#");
    EXPECT_EQ(ValueListToText({"a", "b"}, ParserType::subValue, true), "a$b");
    EXPECT_FALSE(ValueListToText({"a"}, ParserType::normalSub, true).has_value());
    EXPECT_EQ(Array2Text({"a", "b"}), "a;b");
    EXPECT_EQ(KeyDatasToText(std::vector<int>{1, 2}), "1;2");
    // Truth is written as "True", which ToBool reads back as true.
    EXPECT_EQ(KeyDatasToText(std::vector<bool>{true}, ParserType::subValue, true), "{True}");
    EXPECT_EQ(KeyDatasChildToText(std::vector<std::string>{"a", "b"}), "{a;b}");
}

TEST(KeyData, ReadsValuesAndWritesThemBackNested) {
    auto reward = ParserToKeyData<Reward>("gem#3#{x;y}");
    EXPECT_EQ(reward->item, "gem");
    EXPECT_EQ(reward->count, 3);
    EXPECT_THAT(reward->bonus, ElementsAre("x", "y"));
    // An index past the end reads as empty, which is how Reward copes with a missing bonus.
    EXPECT_EQ(reward->GetString(3), "");
    EXPECT_FALSE(reward->HasData(-1));
    EXPECT_TRUE(reward->HasData(2));
    // The list is written as "x;y" and wrapped, or its semicolon would cut the record when read
    // from a list of records.
    EXPECT_EQ(KeyDataToText(*reward, true), "gem#3#{x;y}");
    reward->count = 4;
    // The new count shows that the text comes from OnWrite and not from what was parsed. In this
    // form "$" separates the values and the list stays without braces.
    EXPECT_EQ(reward->GetTableStringData(ParserType::subValue, true), "gem$4$x;y");

    auto list = ParserToKeyDatas<Reward>("gem#1;;coin#2#a");
    // The empty entry between the two semicolons makes no record.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->item, "coin");
    EXPECT_EQ(KeyDatasToText(list), "gem#1;coin#2#a");
    EXPECT_EQ(ParserToKeyData<Reward>(std::vector<std::string>{"a", "5", "p;q"})->bonus.size(), 2u);

    // Outside a write, values go nowhere.
    reward->WriteData("stray");
    // The stray value is missing here, so it was neither written at once nor kept for the next
    // write.
    EXPECT_EQ(KeyDataToText(*reward, true), "gem#4#{x;y}");
}

TEST(KeyData, ARecordThatWritesNothingKeepsItsTextAndANormalSubRecordHasNoValues) {
    // This type splits nothing, so there are no values to index, yet the text is kept and no error
    // is set.
    auto plain = ParserToKeyData<Plain>("a#b", ParserType::normalSub);
    EXPECT_EQ(plain->GetString(0), "");
    EXPECT_FALSE(plain->HasData(0));
    EXPECT_EQ(plain->Text(), "a#b");
    // With nothing written, the result falls back to the text that was read, separators included.
    EXPECT_EQ(KeyDataToText(*plain, true), "a#b");
    EXPECT_FALSE(plain->Error().has_value());
    EXPECT_EQ(plain->ToTextValue({"x", "y"}), "");
}

} // namespace
