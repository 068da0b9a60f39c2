/*
 * Checks small helpers that extend colours, transforms, dictionaries, strings, enumerations and
 * lists. Each test calls them directly on literal data, and only those that need scene objects or
 * random draws create an application. Many cases fix what happens at the edges, such as null
 * dictionaries, positions out of range, missing keys and text that cannot be parsed. Most of those
 * return a default or leave the data alone, while failed number and enumeration parsing throws.
 */
#include "engine/core/Application.h"
#include "engine/scene/World.h"
#include "framework/core/tools/ColorExtension.h"
#include "framework/core/tools/DictionaryExtension.h"
#include "framework/core/tools/ListEx.h"
#include "framework/core/tools/OrderedDictionary.h"
#include "framework/core/tools/SceneObjectExtension.h"
#include "framework/core/tools/StringEx.h"
#include "framework/core/tools/TransformExtension.h"

#include <gmock/gmock.h>

#include <map>

using namespace OrlimGame;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

TEST(ColorExtensionTest, HexBothWays) {
    // Each channel is multiplied by 255 and rounded: 0.5 becomes 127.5, then 128, which is 80 in
    // hex.
    EXPECT_EQ(ColorExtension::ToHex({1, 0, 0.5f, 1}), "FF0080FF");
    EXPECT_EQ(ColorExtension::ToHex({1, 0, 0.5f, 0.5f}), "FF008080");
    EXPECT_EQ(ColorExtension::ToHex({0, 0, 0, 0}), "00000000");
    // 126.5 goes down to 126 (7E) and 127.5 goes up to 128 (80), as both round to the even
    // neighbour.
    EXPECT_EQ(ColorExtension::ToHex({126.5f / 255, 127.5f / 255, 1, 1}), "7E80FFFF") << "halves to even";
    // 2 * 255 is 510, or 1FE in hex, so the text grows to nine digits.
    EXPECT_EQ(ColorExtension::ToHex({2, 0, 0, 1}), "1FE0000FF") << "channels are not clamped";
    // The first eight characters are read and the rest is ignored.
    Engine::Color read = ColorExtension::HexToColor("FF0080FFtail");
    EXPECT_EQ(read.r, 1);
    EXPECT_EQ(read.g, 0);
    EXPECT_FLOAT_EQ(read.b, 128.0f / 255);
    EXPECT_EQ(read.a, 1);
    EXPECT_FLOAT_EQ(ColorExtension::HexToColor("FF008080").a, 128.0f / 255);
    EXPECT_FLOAT_EQ(ColorExtension::HexToColor("00ff00aa").g, 1);
    EXPECT_EQ(ColorExtension::HexToColor("#FF0000"), Engine::Color()) << "refused and logged";
    // Text that is too short also yields the default colour and no exception.
    EXPECT_EQ(ColorExtension::HexToColor("FF00"), Engine::Color());
}

TEST(TransformExtensionTest, OneAxisAtATime) {
    Engine::Application app;
    app.GetWorld().CreateScene("Test");
    auto parent = app.GetWorld().CreateObject("Parent");
    parent->SetPosition({10, 0, 0});
    auto child = app.GetWorld().CreateObject("Child");
    child->SetParent(parent, false);
    child->SetLocalPosition({1, 2, 3});
    // The setter works in world space: with the parent at x = 10, a world x of 20 becomes a local
    // 10, and y and z stay as they were.
    TransformExtension::SetX(*child, 20);
    EXPECT_EQ(child->LocalPosition(), glm::vec3(10, 2, 3));
    EXPECT_EQ(TransformExtension::GetX(*child), 20);
    TransformExtension::SetLocalY(*child, 5);
    EXPECT_EQ(TransformExtension::GetY(*child), 5);
    child->SetLocalEulerAngles({-10, 20, 0});
    TransformExtension::SetLocalAngleZ(*child, 30);
    glm::vec3 angles = child->LocalEulerAngles();
    // The angle is read back as -10, not as 350, so setting one axis does not rewrite the others
    // into another range.
    EXPECT_NEAR(angles.x, -10, 1e-3f);
    EXPECT_NEAR(angles.y, 20, 1e-3f);
    EXPECT_NEAR(angles.z, 30, 1e-3f);
    parent->SetLocalEulerAngles({0, 0, 90});
    // The tilts of -10 and 20 are cleared first, so that only the turn about z remains. With the
    // parent turned by 90, a world angle of 45 is then 45 - 90 = -45 locally.
    TransformExtension::SetAngleX(*child, 0);
    TransformExtension::SetAngleY(*child, 0);
    TransformExtension::SetAngleZ(*child, 45);
    EXPECT_NEAR(child->LocalEulerAngles().z, -45, 1e-3f);
    TransformExtension::SetLocalScaleY(*child, 3);
    EXPECT_EQ(child->LocalScale(), glm::vec3(1, 3, 1));

    // An ancestor without a name adds nothing to the path, not even an empty part between slashes.
    auto unnamed = app.GetWorld().CreateObject("");
    parent->SetParent(unnamed);
    EXPECT_EQ(TransformEx::DebugTransform(*child), "/Parent/Child/");
    // The object itself is not counted among its children.
    EXPECT_EQ(TransformEx::GetAllChilds(*parent).size(), 1u);
    EXPECT_TRUE(SceneObjectExtension::GetOrAddComponent<Engine::Component>(*child));
    auto first = child->GetComponent<Engine::Component>();
    // The second call must find the component the first one provided and not add another.
    EXPECT_TRUE(SceneObjectExtension::GetOrAddComponent<Engine::Component>(*first) == first);
}

TEST(DictionaryExtensionTest, DefaultsPositionsAndLists) {
    // A null dictionary is allowed: reading returns the given default and writing does nothing.
    std::map<std::string, int>* missing = nullptr;
    EXPECT_EQ(DictionaryExtension::GetData(missing, "a", 7), 7);
    DictionaryExtension::SetData(missing, "a", 1);
    OrderedDictionary<std::string, int> ordered;
    DictionaryExtension::SetData(ordered, "b", 2);
    DictionaryExtension::SetData(ordered, "a", 1);
    // Setting b again replaces its value but keeps its place, so the order is b = 3, a = 1.
    DictionaryExtension::SetData(ordered, "b", 3);
    EXPECT_EQ(DictionaryExtension::GetData(ordered, "b", 0), 3);
    EXPECT_EQ(DictionaryEx::GetValueByIndex(ordered, 1), 1) << "the second entry in its order";
    // Positions past the end or below zero give the default value.
    EXPECT_EQ(DictionaryEx::GetValueByIndex(ordered, 2), 0);
    EXPECT_EQ(DictionaryEx::GetValueByIndex(ordered, -1), 0);
    EXPECT_THAT(DictionaryEx::ToKeyList(ordered), ElementsAre("b", "a"));
    DictionaryExtension::RemoveData(ordered, "b");
    EXPECT_EQ(DictionaryEx::GetValue(ordered, "b"), 0);
    EXPECT_THAT(DictionaryEx::ToValueList(ordered), ElementsAre(1));

    std::map<int, std::vector<std::string>> lists;
    // The list for key 4 is created on first use, and a value already in it is not added twice.
    DictionaryEx::AddCEList(lists, 4, std::string("x"));
    DictionaryEx::AddCEList(lists, 4, std::string("x"));
    DictionaryEx::AddCEList(lists, 4, std::string("y"));
    EXPECT_THAT(lists[4], ElementsAre("x", "y"));
}

TEST(StringExTest, CutsAndParses) {
    // Cuts at the last separator, whether it is a slash or a backslash, even when a path mixes
    // both.
    EXPECT_EQ(StringEx::GetFileLastPath("a/b/c.txt"), "a/b");
    EXPECT_EQ(StringEx::GetFileLastPath("a\\b\\c.txt"), "a\\b");
    EXPECT_EQ(StringEx::GetFileLastPath("a\\b/c.txt"), "a\\b");
    EXPECT_EQ(StringEx::GetFileName("a/b/c.txt"), "c.txt");
    EXPECT_EQ(StringEx::GetFileName("c.txt"), "c.txt");
    // Drops everything up to and including the first separator; the next helper does so up to the
    // last one. Text without the separator comes back whole.
    EXPECT_EQ(StringEx::GetRemoveLastPreIndexOf("a-b-c", "-"), "b-c");
    EXPECT_EQ(StringEx::GetRemoveLastPreLastIndexOf("a-b-c", "-"), "c");
    EXPECT_EQ(StringEx::GetRemoveLastPreIndexOf("abc", "-"), "abc");
    EXPECT_EQ(StringEx::GetRemoveLastIndexOf("路径/文件", U'/'), "路径");
    // Each of these characters takes three bytes in UTF-8, so counting bytes would cut one apart.
    // A length beyond the end returns the full text.
    EXPECT_EQ(StringEx::SubstringByLength("小鸟飞", 2), "小鸟") << "counted in characters";
    EXPECT_EQ(StringEx::SubstringByLength("ab", 5), "ab");
    std::vector<std::string> words{"cat", "dog"};
    // The result is the entry that was found, not the searched text, and it is empty if none
    // occurs.
    EXPECT_EQ(StringEx::ContainsString("hotdog", words), "dog");
    EXPECT_EQ(StringEx::ContainsString("bird", words), "");
    std::vector<char32_t> marks{U'！', U'?'};
    EXPECT_EQ(StringEx::ContainsString("好！", marks), "！");
    EXPECT_TRUE(StringEx::ContainsStringLength("xabcab", "abc"));
    // The first a is at index 1, where the next three characters are "abd". The match at index 4
    // is not tried.
    EXPECT_FALSE(StringEx::ContainsStringLength("xabdabc", "abc")) << "only where its first character first stands";
    EXPECT_FALSE(StringEx::ContainsStringLength("xab", "abc"));
    EXPECT_EQ(StringEx::ToInt(" -42 "), -42);
    EXPECT_EQ(StringEx::ToFloat("+2.5"), 2.5f);
    // Blanks around a number and a sign are accepted, but other trailing characters are not. A
    // number too large for an int raises a different exception.
    EXPECT_THROW(StringEx::ToInt("4x"), std::invalid_argument);
    EXPECT_THROW(StringEx::ToInt("99999999999"), std::out_of_range);
}

// The gap in the numbers makes Leaf second in the table but 2 in value, so parsing "2" shows that
// the value counts and not the position.
enum class Kind { Stone = 0, Leaf = 2 };
// Pairs each name with its value. It stands in the same namespace as Kind so that templates can
// find it through its argument.
auto DescribeEnum(Kind) {
    return std::array{std::pair{"Stone", Kind::Stone}, std::pair{"Leaf", Kind::Leaf}};
}

TEST(StringExTest, Enumerations) {
    EXPECT_EQ(StringEx::GetIntEnum<Kind>("2"), Kind::Leaf);
    EXPECT_EQ(StringEx::GetStringEnum<Kind>("Leaf"), Kind::Leaf);
    // Names are matched with regard to case, and an unknown one throws instead of giving a
    // default.
    EXPECT_THROW(StringEx::GetStringEnum<Kind>("leaf"), std::invalid_argument);
}

TEST(ListExTest, WeightsRowsAndText) {
    std::vector<float> weights{0.5f, 0, 0};
    // What is left of the total is shared among the zero weights: (1 - 0.5) / 2 = 0.25 each.
    ListEx::AverageWeightList(1, weights);
    EXPECT_THAT(weights, ElementsAre(0.5f, 0.25f, 0.25f));
    std::vector<float> full{0.6f, 0.4f};
    // With no zero weight there is nothing to share out, so the list stays unchanged.
    ListEx::AverageWeightList(1, full);
    EXPECT_THAT(full, ElementsAre(0.6f, 0.4f));

    std::vector<int> list{1, 2};
    ListEx::AddCE(list, 2);
    // Values already present are skipped, so only the 3 is added.
    ListEx::AddRangeCE(list, {2, 3});
    EXPECT_THAT(list, ElementsAre(1, 2, 3));
    // Index 5 is outside the list, so this swap does nothing; the next one swaps both ends.
    ListEx::Exchange(list, 0, 5);
    ListEx::Exchange(list, 0, 2);
    EXPECT_THAT(list, ElementsAre(3, 2, 1));

    std::vector<int> seven{0, 1, 2, 3, 4, 5, 6};
    // Takes every third entry starting at index 1. Index 7 would be next but is past the end.
    EXPECT_THAT(ListEx::GetColumn(seven, 3, 1), ElementsAre(1, 4));
    // This splits the list into three runs of neighbouring entries, 7 / 3 = 2 each, and the last
    // run also takes the remainder. It is not a collection of the strided columns above.
    EXPECT_THAT(ListEx::GetColumns(seven, 3), ElementsAre(ElementsAre(0, 1), ElementsAre(2, 3), ElementsAre(4, 5, 6)));
    EXPECT_TRUE(ListEx::GetColumns(seven, 0).empty());
    EXPECT_THAT(ListEx::GetRows(seven, 3), ElementsAre(ElementsAre(0, 1, 2), ElementsAre(3, 4, 5), ElementsAre(6)));
    Array2D<int> columns = ListEx::ToMatrixTransposed(seven, 3);
    // Entry i goes to row i % 3 and column i / 3; cells without an entry stay 0.
    EXPECT_EQ(columns, (Array2D<int>{{0, 3, 6}, {1, 4, 0}, {2, 5, 0}}));

    std::vector<std::string> numbers{"1", "3", "x", "4"};
    EXPECT_EQ(ListEx::ListSum(numbers), 4) << "stops at the first entry that is no number";
    // The entry's share of the sum: 3 / (1 + 3). A sum of zero gives 0 instead of dividing by it.
    EXPECT_EQ(ListEx::GetPersents(std::vector<int>{1, 3}, 1), 0.75f);
    EXPECT_EQ(ListEx::GetPersents(std::vector<int>{0, 0}, 1), 0);
    EXPECT_EQ(ListEx::GetInt(numbers, 1), 3);
    EXPECT_EQ(ListEx::GetLog(std::vector<std::optional<int>>{1, std::nullopt, 3}), "{1,,3}");
    // An empty entry is written as null here, but as nothing between the commas in the log above.
    EXPECT_EQ(ListEx::GetJsonLog(std::vector<std::optional<float>>{1.0f, std::nullopt}), "{[1.0],[null]}");
    EXPECT_EQ(ListEx::ToStringJoin(std::vector<Kind>{Kind::Stone, Kind::Leaf}, "+"), "Stone+Leaf");
    EXPECT_EQ(ListEx::Max(std::vector<int>{3, 9, 2}), 9);
}

TEST(ListExTest, RandomDrawsComeFromTheRun) {
    Engine::Application app;
    std::vector<int> list{1, 2, 3, 4};
    // Entries are drawn without repeats, so asking for more than there are returns each one once.
    EXPECT_THAT(ListEx::GetRandoms(list, 9), UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_EQ(ListEx::GetRandoms(list, 2).size(), 2u);
    std::vector<int> shuffled = list;
    EXPECT_THAT(ListEx::RandomSortList(shuffled), UnorderedElementsAre(1, 2, 3, 4));
    // Drawing from an empty list gives the default value, with or without weights.
    EXPECT_EQ(ListEx::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(ListEx::GetRandom(std::vector<int>{}, 1, {}), 0);
    EXPECT_EQ(ListEx::GetRandom(std::vector<int>{8}, 1, {}), 8);
    for (int i = 0; i < 20; ++i) {
        // Three entries meet two weights: 5 has weight 0 and 7 has none, so 6 must come out each
        // time. The repeats guard against a lucky draw.
        EXPECT_EQ(ListEx::GetRandom(std::vector<int>{5, 6, 7}, 1, {0, 1}), 6) << "the others weigh nothing";
    }
    std::vector<int> grown{1};
    // The new entry goes in front of an existing one. With a single entry only one place is
    // possible, so the result is fixed despite the random draw.
    ListEx::InsertRandom(grown, 0);
    EXPECT_THAT(grown, ElementsAre(0, 1)) << "never after the last entry";
}

} // namespace
