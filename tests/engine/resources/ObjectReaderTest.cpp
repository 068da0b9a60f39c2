/*
 * Checks that data text becomes live scene objects, and that mistakes in it are reported with
 * their place. A test writes whatever template files it needs, calls Open, then passes text to
 * Read, which parses it into a node and gives that node to a new ObjectReader. The reader uses the
 * type descriptions in the app's registry, so Latch and Hinge state their fields and methods
 * through TypeBuilder. Faults reach the fixture's list of errors by way of the log, while a syntax
 * error comes back from ReadDataText itself.
 */
#include "engine/resources/ObjectReader.h"

#include "PackFixture.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/DataFile.h"
#include "engine/resources/Template.h"
#include "engine/scene/CallList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Script.h"
#include "engine/scene/World.h"
#include "engine/tween/CurveCodec.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

enum class Mood { Calm = 1, Cross = 2 };
// Pairs each value with the text that stands for it in data. It has to sit in the namespace of
// Mood so that generic code can find it by argument-dependent lookup.
constexpr auto DescribeEnum(Mood) {
    return std::array{std::pair{"Calm", Mood::Calm}, std::pair{"Cross", Mood::Cross}};
}

// A plain struct used as a field of Latch, read from a nested map. The data sets one of its two
// fields, which shows that defaults hold inside nested values too.
struct Hinge {
    float angle = 90;
    std::string label = "hinge";
    static void Describe(TypeBuilder<Hinge>& type) { type.Field("angle", &Hinge::angle).Field("label", &Hinge::label); }
};

// Has a field for each kind of value the tests read: text, number, enum, colour, vector, nested
// struct, references, list, map, stored calls and curve. Several defaults differ from zero, so a
// field left alone can be told from one that was cleared.
class Latch : public Script {
public:
    std::string doorID = "none";
    int count = 7;
    Mood mood = Mood::Calm;
    Color tint;
    glm::vec3 offset{1, 2, 3};
    Hinge hinge;
    Ref<SceneObject> target;
    Ref<Latch> partner;
    std::vector<Ref<SceneObject>> list;
    std::map<std::string, int> counts;
    CallList onOpen;
    AnimationCurve swing;
    int opened = 0;

    void Open() { ++opened; }
    void SetCount(int value) { count = value; }

    // The names given here are the keys that data, overrides and stored calls use. A new field
    // can't be set from text until it is added to this chain.
    static void Describe(TypeBuilder<Latch>& type) {
        type.Base<Script>()
            .Field("doorID", &Latch::doorID)
            .Field("count", &Latch::count)
            .Field("mood", &Latch::mood)
            .Field("tint", &Latch::tint)
            .Field("offset", &Latch::offset)
            .Field("hinge", &Latch::hinge)
            .Field("target", &Latch::target)
            .Field("partner", &Latch::partner)
            .Field("list", &Latch::list)
            .Field("counts", &Latch::counts)
            .Field("onOpen", &Latch::onOpen)
            .Field("swing", &Latch::swing)
            .Method("Open", &Latch::Open)
            .Method("SetCount", &Latch::SetCount);
    }
};

struct Reading : PackFixture {
    Reading() { app.Types().Register<Latch>("Latch"); }

    // Open must have run first, because the reader takes the resources it sets. The name is used
    // in messages alone; no file of that name is opened. A reader is made for each call, so
    // nothing carries over between two reads in one test.
    std::vector<std::shared_ptr<SceneObject>> Read(const std::string& text, const std::string& name = "test.yaml") {
        std::string error;
        auto node = ReadDataText(text, name, error);
        EXPECT_TRUE(node) << error;
        ObjectReader reader(app.Types(), *resources, app.GetWorld().GetLayers());
        return reader.Read(*node);
    }
};

TEST_F(Reading, FieldsReferencesAndDefaults) {
    Open();
    // Three forms of path appear: "./Panel" starts at the object itself, "/Other" at the roots and
    // "../Other" at the siblings. Door refers to Other, which stands later in the text, so
    // references can be filled in only after the objects exist.
    auto roots = Read(R"(
- name: Door
  position: [9.5, -1.2]
  components:
    - Latch: {doorID: P2, mood: Cross, tint: "#ff000080", hinge: {angle: 45}, target: ./Panel,
              partner: /Other, list: [./Panel, ~, ../Other], counts: {a: 1, b: 2}}
  children:
    - {name: Panel, active: false}
- name: Other
  layer: UI
  components: [Latch: {partner: /Door, swing: [[0, 0], [0.5, 2, 0, 0], [1, 1]]}]
- name: Caller
  components: [Latch: {onOpen: [{target: /Other, method: Open}, {target: /Other, method: SetCount, argument: 4}]}]
)");
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto door = roots[0]->GetComponent<Latch>();
    auto other = roots[1]->GetComponent<Latch>();
    // Two numbers are enough for a position; z is then 0.
    EXPECT_EQ(roots[0]->LocalPosition(), glm::vec3(9.5f, -1.2f, 0));
    EXPECT_EQ(door->doorID, "P2");
    EXPECT_EQ(door->count, 7) << "an absent field keeps its default";
    EXPECT_EQ(door->mood, Mood::Cross);
    // The last two digits of the colour are its alpha: hexadecimal 80 is 128, out of 255.
    EXPECT_FLOAT_EQ(door->tint.a, 128.0f / 255);
    EXPECT_EQ(door->hinge.angle, 45);
    EXPECT_EQ(door->hinge.label, "hinge");
    EXPECT_TRUE(door->target == Ref<SceneObject>(roots[0]->Child(0)));
    EXPECT_TRUE(door->partner == other && other->partner == door) << "references may form a cycle";
    ASSERT_EQ(door->list.size(), 3u);
    EXPECT_FALSE(door->list[1]) << "an empty entry stays empty";
    EXPECT_TRUE(door->list[2] == Ref<SceneObject>(roots[1]));
    EXPECT_EQ(door->counts.at("b"), 2);
    // The layer is written by name and stored as its number in the world's list of layers.
    EXPECT_EQ(roots[1]->Layer(), 5);
    ASSERT_EQ(other->swing.keys.size(), 3u);
    // The sample falls exactly on the middle key, so the answer is that key's value of 2, whatever
    // shape the curve has between keys.
    EXPECT_FLOAT_EQ(other->swing.Evaluate(0.5f), 2);
    // Stored calls run in order, before the listeners added at run time.
    std::vector<int> seen;
    auto caller = roots[2]->GetComponent<Latch>();
    // The listener records the count at the moment it runs. Seeing 4 and not the default 7 shows
    // that the stored SetCount had already been called.
    caller->onOpen.AddListener([&] { seen.push_back(other->count); });
    caller->onOpen.Invoke();
    EXPECT_EQ(other->opened, 1);
    EXPECT_EQ(seen, std::vector<int>{4});
}

TEST_F(Reading, FaultsNameTheFileAndTheLine) {
    Open();
    Read(R"(
- name: A
  components:
    - Nothing: {}
    - Latch: {count: lots, nope: 1, target: ./Missing}
  colour: red
- name: B
  components: [Latch: {onOpen: [{target: /A, method: Fly}, {target: /A, method: Open, argument: 2}]}]
- name: C
  components: [Latch: {swing: [[1, 0], [0, 1]]}]
)",
         "faulty.yaml");
    EXPECT_TRUE(ErrorMentions("faulty.yaml:4: no component type \"Nothing\""));
    EXPECT_TRUE(ErrorMentions("faulty.yaml:5: expected a whole number"));
    EXPECT_TRUE(ErrorMentions("Latch has no field \"nope\""));
    EXPECT_TRUE(ErrorMentions("faulty.yaml:5: no object at \"./Missing\""));
    EXPECT_TRUE(ErrorMentions("faulty.yaml:6: an object has no field \"colour\""));
    EXPECT_TRUE(ErrorMentions("faulty.yaml:8: the target has no method \"Fly\""));
    EXPECT_TRUE(ErrorMentions("faulty.yaml:8: the method \"Open\" takes no argument"));
    // The curve's second key is at time 0, before the first at time 1; keys have to go forward in
    // time.
    EXPECT_TRUE(ErrorMentions("faulty.yaml:10: the curve can't be used"));
    std::string error;
    // Broken syntax yields no node, so this fault comes back in the error text and not through the
    // log.
    EXPECT_FALSE(ReadDataText("- {name: [unclosed", "broken.yaml", error));
    EXPECT_THAT(error, testing::StartsWith("broken.yaml:1:"));
}

TEST_F(Reading, TemplateInstancesAreDeepCopiesWithOverrides) {
    // Written before Open, since files are indexed when the folder is added.
    Write("Shared/Exit.yaml", R"(
name: Exit
components: [Latch: {doorID: exit, target: ./Arrow, offset: [0, 0, 5]}]
children: [{name: Arrow}]
)");
    Open();
    // An override key is a type and a field joined by a dot, with the path of a child and a colon
    // before it if the field is not on the root. Arrow has no Latch, so the second key must fail
    // without stopping the first.
    auto roots = Read(R"(
- use: Shared/Exit
  name: EastExit
  set: {Latch.doorID: east, "Arrow:Latch.count": 3}
  children: [{name: Extra}]
)");
    EXPECT_THAT(errors, testing::ElementsAre(
                            testing::HasSubstr("no component or field for the override \"Arrow:Latch.count\"")));
    ASSERT_EQ(roots.size(), 1u);
    auto latch = roots[0]->GetComponent<Latch>();
    EXPECT_EQ(roots[0]->Name(), "EastExit");
    EXPECT_EQ(latch->doorID, "east");
    EXPECT_EQ(latch->offset, glm::vec3(0, 0, 5));
    // Arrow from the template and Extra from the instance: children given beside "use" are added
    // to the copied ones.
    EXPECT_EQ(roots[0]->ChildCount(), 2u);
    // The copy's reference points at its own child, not at the template's.
    auto original = resources->Load<Template>("Shared/Exit");
    EXPECT_TRUE(latch->target == roots[0]->Find("Arrow"));
    EXPECT_FALSE(latch->target == original->Root()->Find("Arrow"));
    EXPECT_EQ(original->Root()->GetComponent<Latch>()->doorID, "exit") << "the template itself is untouched";
}

TEST_F(Reading, AnOverrideNamesATypeWhoseNameHasDots) {
    // The same class under a second name. In "Game.Latch.doorID" the type is "Game.Latch" and the
    // field "doorID", so cutting the key at its first dot would look for a type "Game".
    app.Types().Register<Latch>("Game.Latch");
    Write("Shared/Gate.yaml", "name: Gate\ncomponents: [Game.Latch: {doorID: exit}]\n");
    Open();
    auto roots = Read("- use: Shared/Gate\n  set: {Game.Latch.doorID: east}\n");
    EXPECT_THAT(errors, testing::IsEmpty());
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->GetComponent<Latch>()->doorID, "east");
}

TEST_F(Reading, MethodsAreCalledByNameWithOneConstantArgument) {
    Open();
    auto roots = Read("- {name: A, components: [Latch: {}]}");
    auto latch = roots[0]->GetComponent<Latch>();
    // A described method is called through an untyped pointer, which Adjust derives from the
    // component. It is worked out afresh for the second method below.
    void* owner = latch->Type()->Adjust(*latch.Get());
    ReadContext context;
    // Open takes no argument, so the node passed for it is null.
    latch->Type()->FindMethod("Open", owner)->call(owner, nullptr, context);
    // The argument arrives as text, as it would from a file, and the call turns it into the whole
    // number SetCount takes.
    Node five = Node::Text("5");
    owner = latch->Type()->Adjust(*latch.Get());
    latch->Type()->FindMethod("SetCount", owner)->call(owner, &five, context);
    EXPECT_EQ(latch->opened, 1);
    EXPECT_EQ(latch->count, 5);
    void* unused = owner;
    EXPECT_EQ(latch->Type()->FindMethod("Close", unused), nullptr);
}

} // namespace
