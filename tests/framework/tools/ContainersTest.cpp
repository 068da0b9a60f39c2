/*
 * Checks the containers that keep their own storage or order: a growing list with a public buffer,
 * a dictionary stored as two parallel lists, a checklist that reports differences, and a JSON
 * converter for ordered pairs. The tests look at internal buffers and lists as well as results,
 * because callers can see them too. The checklist tests share a fixture that builds a scene with
 * three marked objects and records each change event.
 */
#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "framework/core/tools/BetterList.h"
#include "framework/core/tools/CustomDictionaryConverter.h"
#include "framework/core/tools/DictionaryCheckList.h"
#include "framework/core/tools/SerializableDictionary.h"

#include <gmock/gmock.h>

using namespace OrlimGame;
using testing::ElementsAre;
using testing::Pair;

namespace {

// Copies through the list's own enumeration, which ends at size, so spare buffer slots do not show
// up.
std::vector<int> Items(BetterList<int>& list) {
    std::vector<int> items;
    for (int item : list) {
        items.push_back(item);
    }
    return items;
}

TEST(BetterListTest, GrowsTo32ThenDoubles) {
    BetterList<int> list;
    EXPECT_TRUE(list.buffer.empty());
    list.Add(1);
    EXPECT_EQ(list.buffer.size(), 32u);
    // The first 32 entries fit the first allocation; the 33rd forces the step to 64. The buffer's
    // length is therefore the capacity, and size is the number of entries.
    for (int i = 2; i <= 33; ++i) {
        list.Add(i);
    }
    EXPECT_EQ(list.buffer.size(), 64u);
    EXPECT_EQ(list.size, 33);
    EXPECT_EQ(list[32], 33);
}

TEST(BetterListTest, InsertsInsideAndAppendsOtherwise) {
    BetterList<int> list;
    // An index outside the list appends: 5 and -1 do so, and so does an index equal to the size.
    // That leaves 1, 3, 4 until the last call puts 2 in the middle.
    list.Insert(5, 1);
    list.Insert(-1, 3);
    list.Insert(list.size, 4);
    list.Insert(1, 2);
    EXPECT_THAT(Items(list), ElementsAre(1, 2, 3, 4));
    EXPECT_FALSE(list.Remove(9));
    // An index one past the end is ignored, so the list stays as it was.
    list.RemoveAt(list.size);
    EXPECT_TRUE(list.Remove(2));
    EXPECT_THAT(Items(list), ElementsAre(1, 3, 4));
    EXPECT_EQ(list.buffer[3], 0) << "the freed slot is cleared";
    EXPECT_EQ(list.Pop(), 4);
    EXPECT_EQ(list.IndexOf(3), 1);
    list.Clear();
    // Popping an empty list returns the default value instead of failing.
    EXPECT_EQ(list.Pop(), 0);
    EXPECT_EQ(list.buffer[0], 1) << "clearing keeps the old contents";
}

TEST(BetterListTest, SortIsStableAndLeavesShortListsAlone) {
    BetterList<std::pair<int, char>> list;
    // The comparison returns a negative, zero or positive number, not a bool as std::sort expects.
    auto byNumber = [](const auto& a, const auto& b) { return a.first - b.first; };
    // Sorting with no entry, and below with just one, must simply return.
    list.Sort(byNumber);
    list.Add({2, 'a'});
    list.Sort(byNumber);
    for (auto item : {std::pair{1, 'b'}, {2, 'c'}, {0, 'd'}, {1, 'e'}, {5, 'f'}, {-3, 'g'}}) {
        list.Add(item);
    }
    list.Sort(byNumber);
    std::string order;
    for (const auto& [number, tag] : list) {
        order += tag;
    }
    // The tags show stability: b and e share the number 1, a and c the number 2, and each pair
    // keeps the order in which it was added.
    EXPECT_EQ(order, "gdbeacf");
}

TEST(BetterListTest, ToArrayTrimsAndEnumerationFollowsTheSize) {
    BetterList<int> list;
    EXPECT_TRUE(list.ToArray().empty());
    for (int i : {1, 2, 3, 4}) {
        list.Add(i);
    }
    std::vector<int> seen;
    for (int item : list) {
        seen.push_back(item);
        if (item == 2) {
            // Removing the last entry during the loop cuts it short, because the end is checked
            // against the current size at each step. So 4 is not visited.
            list.RemoveAt(list.size - 1);
        }
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    // The result is the list's own buffer, cut to the size, and not a copy. Later changes to the
    // list can show through a reference kept from here.
    EXPECT_EQ(&list.ToArray(), &list.buffer);
    EXPECT_THAT(list.buffer, ElementsAre(1, 2, 3));
    list.Clear();
    EXPECT_TRUE(list.ToArray().empty()) << "an empty list drops its buffer";
}

TEST(SerializableDictionaryTest, ListsFollowTheDictionaryOnlyWhenStored) {
    SerializableDictionary<std::string, int> dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    dictionary.Set("a", 10);
    // Add() writes to the lists at once, but Set() on a known key changes only the dictionary. The
    // list keeps the old 1 until OnBeforeSerialize() copies the values over.
    EXPECT_THAT(dictionary.Values(), ElementsAre(1, 2));
    dictionary.OnBeforeSerialize();
    EXPECT_THAT(dictionary.Values(), ElementsAre(10, 2));
    // Looking up a missing key gives the default and adds no entry, as the JSON below shows.
    EXPECT_EQ(dictionary["missing"], 0);
    EXPECT_EQ(JsonUtil::ToJson(dictionary), R"({"_keys":["a","b"],"_values":[10,2]})");

    // Three keys meet only two values. Pairs are read while both lists last, so z is dropped.
    auto read =
        JsonUtil::FromJson<SerializableDictionary<std::string, int>>(R"({"_keys":["x","y","z"],"_values":[7,8]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Count(), 2);
    EXPECT_EQ((*read)["y"], 8);
    EXPECT_FALSE(read->ContainsKey("z"));
}

TEST(SerializableDictionaryTest, RemovingKeepsTheListsParallel) {
    Engine::Application app;
    SerializableDictionary<std::string, int> dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    // c has the same value as a. If removal searched the value list for 1, it would take a's
    // entry, and the rebuild below would give a the value 2.
    dictionary.Add("c", 1);
    EXPECT_FALSE(dictionary.Add("a", 5));
    EXPECT_TRUE(dictionary.Remove("c"));
    EXPECT_FALSE(dictionary.Remove("c"));
    // Rebuilds the dictionary from the two lists, which exposes any shift between them.
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary["a"], 1);
    EXPECT_EQ(dictionary["b"], 2);
}

class Marker : public Engine::Component {};

// Members are destroyed in reverse order, so the application, declared first, outlives the
// checklist and the object references.
struct CheckListTest : testing::Test {
    Engine::Application app;
    std::vector<std::pair<std::string, DictionaryCheckType>> events;
    DictionaryCheckList<Marker> checks;
    std::vector<Engine::Ref<Engine::SceneObject>> objects;

    CheckListTest() {
        app.GetWorld().CreateScene("Test");
        for (const char* name : {"A", "B", "C"}) {
            auto object = app.GetWorld().CreateObject(name);
            object->AddComponent<Marker>();
            objects.push_back(object);
        }
        // The handler stores the owner's name rather than the component, so events can be compared
        // as plain text in the order raised.
        checks.OnCheckListChangeEventHandle.Add(
            [this](DictionaryCheckList<Marker>&, const Engine::Ref<Marker>& item, DictionaryCheckType type) {
                events.emplace_back(item->Owner().Name(), type);
            });
    }
};

TEST_F(CheckListTest, AddsAndRemovesWhatTheListGainedAndLost) {
    checks.CheckList(objects);
    EXPECT_THAT(events, ElementsAre(Pair("A", DictionaryCheckType::Add), Pair("B", DictionaryCheckType::Add),
                                    Pair("C", DictionaryCheckType::Add)));
    events.clear();
    checks.CheckList(objects);
    EXPECT_TRUE(events.empty());
    // A and C are missing from the new list and are removed. B stays because it is listed and the
    // check accepts it.
    checks.CheckList({objects[1]},
                     DictionaryCheckList<Marker>::CheckItem([](const Engine::Ref<Marker>&) { return true; }));
    EXPECT_THAT(events, ElementsAre(Pair("A", DictionaryCheckType::Remove), Pair("C", DictionaryCheckType::Remove)));
    events.clear();
    // B is still listed, but a check that returns false removes an entry all the same.
    checks.CheckList({objects[1]},
                     DictionaryCheckList<Marker>::CheckItem([](const Engine::Ref<Marker>&) { return false; }));
    EXPECT_THAT(events, ElementsAre(Pair("B", DictionaryCheckType::Remove)));
    EXPECT_TRUE(checks.empty());
}

TEST_F(CheckListTest, AListOfComponentsIsKeyedByTheComponents) {
    // A now has two markers. The list names the second, which becomes the key, while the stored
    // value is found through the object and so is the first.
    auto second = objects[0]->AddComponent<Marker>();
    std::vector<Engine::Ref<Marker>> list{second, objects[2]->GetComponent<Marker>()};
    checks.CheckList(list);
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_TRUE(checks.contains(Engine::Ref<Engine::Object>(second)));
    EXPECT_TRUE(checks.begin()->second == objects[0]->GetComponent<Marker>()) << "the object's first marker";
    events.clear();
    // An empty list removes whatever is left, with one event for each entry.
    checks.CheckList(std::vector<Engine::Ref<Marker>>{});
    EXPECT_EQ(events.size(), 2u);
}

TEST(CustomDictionaryConverterTest, WritesPairsAndReadsThemBack) {
    Engine::Application app;
    using Converter = CustomDictionaryConverter<int, std::string>;
    EXPECT_TRUE(Converter::CanConvert(typeid(OrderedDictionary<int, std::string>)));
    // Both the key and the value type have to match, not just the container.
    EXPECT_FALSE(Converter::CanConvert(typeid(OrderedDictionary<int, int>)));
    EXPECT_EQ(Converter::ToJson({}), "[]");
    EXPECT_TRUE(Converter::FromJson("[]")->empty());
    // JSON null gives an empty result, unlike an empty array, which gives an empty dictionary.
    EXPECT_FALSE(Converter::FromJson("null"));

    OrderedDictionary<int, std::string> dictionary;
    dictionary[5] = "五";
    dictionary[-1] = "x";
    std::string text = Converter::ToJson(dictionary);
    // Pairs are written in the order they were added, so 5 comes before -1.
    EXPECT_EQ(text, R"([{"Key":5,"Value":"五"},{"Key":-1,"Value":"x"}])");
    EXPECT_EQ(Converter::FromJson(text), dictionary);
    // A repeated key is an error; neither of the two values wins silently.
    EXPECT_THROW(Converter::FromJson(R"([{"Key":1,"Value":"a"},{"Key":1,"Value":"b"}])"), JsonError);
}

} // namespace
