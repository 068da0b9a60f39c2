/*
 * Checks JsonUtil by writing C++ values as JSON and reading text back into typed values or into an
 * Engine::Node tree. Record gathers fields of many kinds in one described type, with Inner nested
 * in it and Mood named through DescribeEnum. The fixture keeps an Engine::Application and collects
 * the errors its logger reports, so a test can check both the exception and the message. Written
 * texts are compared character for character, which fixes member order, number format and
 * escaping.
 */
#include "framework/core/tools/JsonUtil.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"

#include <gmock/gmock.h>

#include <array>
#include <map>

using namespace OrlimGame;
using testing::ElementsAre;
using testing::Pair;

namespace {

// The gap between the values matters: writing a position in the list would give 1 for Cross, where
// 3 is expected.
enum class Mood { Calm = 0, Cross = 3 };

auto DescribeEnum(Mood) {
    return std::array{std::pair{"Calm", Mood::Calm}, std::pair{"Cross", Mood::Cross}};
}

struct Inner {
    int count = 1;
    // Record's defaulted comparison needs this one to compare its optional Inner.
    bool operator==(const Inner&) const = default;
    static void Describe(Engine::TypeBuilder<Inner>& type) { type.Field("count", &Inner::count); }
};

struct Record {
    std::string name = "默认";
    int level = 0;
    // Starts at 1 rather than 0, so a test can tell a default that was kept from a value that was
    // cleared.
    float speed = 1.0f;
    double ratio = 0.5;
    bool done = false;
    Mood mood = Mood::Calm;
    std::vector<std::string> tags;
    // Pairs in a vector keep the order of insertion, where a std::map would sort the keys.
    std::vector<std::pair<std::string, int>> counts;
    std::optional<Inner> inner;

    bool operator==(const Record&) const = default;
    static void Describe(Engine::TypeBuilder<Record>& type) {
        // The order of these calls is the order of members in the written text, so moving one
        // changes the expected JSON.
        type.Field("name", &Record::name)
            .Field("level", &Record::level)
            .Field("speed", &Record::speed)
            .Field("ratio", &Record::ratio)
            .Field("done", &Record::done)
            .Field("mood", &Record::mood)
            .Field("tags", &Record::tags)
            .Field("counts", &Record::counts)
            .Field("inner", &Record::inner);
    }
};

struct Json : testing::Test {
    Engine::Application app;
    std::vector<std::string> errors;
    Json() {
        app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
            // Only errors are kept, so messages of other levels can't upset the counts in the
            // tests.
            if (level == Engine::LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
    }
};

TEST_F(Json, ARecordIsOneLineInDescribedOrder) {
    Record record;
    record.name = "小鸟 \"Pip\"\n";
    record.level = 3;
    record.speed = 0.1f;
    // A whole double is expected as 2.0, which sets it apart from the int level, written as 3.
    record.ratio = 2;
    record.mood = Mood::Cross;
    record.tags = {"a", "b"};
    record.counts = {{"z", 1}, {"a", 2}};
    EXPECT_EQ(JsonUtil::ToJson(record),
              R"({"name":"小鸟 \"Pip\"\n","level":3,"speed":0.1,"ratio":2.0,"done":false,"mood":3,)"
              R"("tags":["a","b"],"counts":{"z":1,"a":2},"inner":null})");
    // The text above covers an empty inner as null; filling it here takes the nested record
    // through the round trip as well.
    record.inner = Inner{4};
    EXPECT_EQ(JsonUtil::FromJson<Record>(JsonUtil::ToJson(record)), record);
}

TEST_F(Json, FloatsTakeTheirShortestTextAndWholeOnesKeepAPoint) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{1.0f, "1.0"}, Case{0.1f, "0.1"}, Case{-2.5f, "-2.5"}, Case{16777216.0f, "16777216.0"},
                          Case{1e-7f, "1e-07"}, Case{3.4028235e38f, "3.4028235e+38"}}) {
        std::string text = JsonUtil::ToJson(c.value);
        EXPECT_EQ(text, c.text);
        // Exact equality is intended: the short text must still read back as the very same float.
        EXPECT_EQ(JsonUtil::FromJson<float>(text), c.value) << text;
    }
    EXPECT_EQ(JsonUtil::ToJson(0.1), "0.1");
    EXPECT_EQ(JsonUtil::ToJson(7), "7");
    // JSON has no number for infinity, so it travels as a quoted word.
    EXPECT_EQ(JsonUtil::ToJson(std::numeric_limits<float>::infinity()), R"("Infinity")");
    EXPECT_EQ(JsonUtil::FromJson<float>(R"("-Infinity")"), -std::numeric_limits<float>::infinity());
}

TEST_F(Json, AMapOfTextsKeepsItsOrderAndEscapesANestedRecord) {
    std::vector<std::pair<std::string, std::string>> save{{"Prop_Savedata", JsonUtil::ToJson(Inner{2})}, {"A", "甲"}};
    EXPECT_EQ(JsonUtil::ToJson(save), R"({"Prop_Savedata":"{\"count\":2}","A":"甲"})");
    EXPECT_EQ(JsonUtil::FromJson<decltype(save)>(JsonUtil::ToJson(save)), save);
}

TEST_F(Json, EnumerationKeysAreNamesAndEnumerationValuesNumbers) {
    std::map<Mood, Mood> moods{{Mood::Calm, Mood::Cross}, {Mood::Cross, Mood::Calm}};
    EXPECT_EQ(JsonUtil::ToJson(moods), R"({"Calm":3,"Cross":0})");
    // The input is in another order and gives one value as a number and one as a name; both forms
    // must be read.
    EXPECT_EQ(JsonUtil::FromJson<decltype(moods)>(R"({"Cross":0,"Calm":"Cross"})"), moods);
    std::map<int, bool> byNumber{{-1, true}, {20, false}};
    EXPECT_EQ(JsonUtil::ToJson(byNumber), R"({"-1":true,"20":false})");
}

TEST_F(Json, ReadingIgnoresUnknownMembersKeepsDefaultsAndMatchesAnyCase) {
    // The unknown member holds a nested object and list that must be skipped whole, or the tags
    // after it would be lost.
    auto record = JsonUtil::FromJson<Record>(R"({"LEVEL":5,"extra":{"deep":[1,2]},"tags":["x"],"Name":"n"})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->level, 5);
    EXPECT_EQ(record->name, "n");
    EXPECT_THAT(record->tags, ElementsAre("x"));
    EXPECT_EQ(record->speed, 1.0f);
    EXPECT_FALSE(record->inner);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Json, NumbersReadIntoTextsAsTheirDecimalText) {
    // The source spelling survives: 2.50 keeps its last zero and 1e3 isn't expanded.
    EXPECT_THAT(*JsonUtil::FromJson<std::vector<std::string>>(R"([1, -20, 2.50, 1e3, "x", true])"),
                ElementsAre("1", "-20", "2.50", "1e3", "x", "true"));
}

TEST_F(Json, NullAndBlankTextsGiveNothing) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_FALSE((JsonUtil::FromJson<std::map<std::string, int>>("null")));
    EXPECT_FALSE(JsonUtil::FromJson<Record>("  \n"));
    EXPECT_TRUE(JsonUtil::FromJson("null").IsNull());
    Engine::Node tree = JsonUtil::FromJson(R"({"a":[1,1.5,"t",false,null]})");
    ASSERT_TRUE(tree.Find("a"));
    const auto& items = tree.Find("a")->Items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].GetHint(), Engine::Node::Hint::Number);
    EXPECT_EQ(items[1].GetHint(), Engine::Node::Hint::Real);
    EXPECT_EQ(items[3].GetHint(), Engine::Node::Hint::Bool);
    EXPECT_TRUE(items[4].IsNull());
    EXPECT_EQ(JsonUtil::ToJson(tree), R"({"a":[1,1.5,"t",false,null]})");
}

TEST_F(Json, FaultsAreLoggedOnceAndRaised) {
    // The first two texts break the syntax, by a missing end and by trailing text; the others
    // parse but hold values that don't fit their fields.
    for (const char* text : {R"({"level":)", R"({"level":1} x)", R"({"level":"high"})", R"({"level":1.5})",
                             R"({"inner":{"count":[]}})", R"({"tags":{}})"}) {
        errors.clear();
        EXPECT_THROW(JsonUtil::FromJson<Record>(text), JsonError) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_TRUE(errors[0].starts_with("[Error]")) << errors[0];
    }
    EXPECT_THAT(errors[0], testing::HasSubstr("tags"));
}

TEST_F(Json, ADeeplyNestedTextIsRefused) {
    // Reading with unlimited recursion could exhaust the stack at this depth, so an exception is
    // required; 100 levels must still pass.
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_THROW(JsonUtil::FromJson(deep), JsonError);
    std::string fine = std::string(100, '[') + std::string(100, ']');
    EXPECT_TRUE(JsonUtil::FromJson(fine).IsList());
}

TEST_F(Json, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    // The byte FF never occurs in UTF-8, so it becomes U+FFFD, which is EF BF BD when encoded.
    EXPECT_EQ(JsonUtil::ToJson(std::string("a\xff")), "\"a\xEF\xBF\xBD\"");
    EXPECT_EQ(JsonUtil::ToJson(std::string("\x01\t")), R"("\u0001\t")");
}

} // namespace
