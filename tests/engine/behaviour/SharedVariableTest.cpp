#include "TreeFixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

class Variables : public TreeTest {
protected:
    /// Hall, with a lamp and a door that carry markers, and an owner with a child.
    Ref<SceneObject> Hall(const std::string& name) {
        auto hall = world.CreateObject(name);
        for (const char* child : {"Lamp", "Door"}) {
            auto object = std::make_shared<SceneObject>(child);
            object->AddComponent<Marker>();
            object->SetParent(hall, false);
        }
        auto owner = std::make_shared<SceneObject>("Owner");
        owner->SetParent(hall, false);
        std::make_shared<SceneObject>("Child")->SetParent(Ref<SceneObject>(owner), false);
        return hall->Find("Owner");
    }
    static ShareTask& Share(const Ref<BehaviourTree>& tree, size_t index) {
        return dynamic_cast<ShareTask&>(*tree->Tasks().at(index));
    }
    int Count(const Ref<BehaviourTree>& tree) {
        auto count = std::dynamic_pointer_cast<ValueVariable<int>>(tree->FindVariable("count"));
        return count ? count->Value() : -1;
    }
};

const char* const shared = R"(
variables:
  count: int
  lit: {bool: true}
  speed: {float: 1.5}
  talker: {text: Wren}
  door: {object: ../Door}
  lamp: {Test.Marker: /Hall/Lamp}
tree:
  Sequence:
    - Test.Share: {count: $count, add: 2, flag: $lit, speed: $speed, label: $talker, target: $door, marker: $lamp,
                   direct: ./Child}
    - Test.Share: {count: $count, add: 3, label: $$cash, marker: $door, target: $lamp, direct: ..}
    - Test.Share: {count: 7, add: 1, speed: 0.5, marker: ../Lamp, target: /Hall/Door, direct: /Hall}
)";

TEST_F(Variables, TasksShareTheTreesVariablesAndFindObjectsFromItsOwner) {
    auto asset = Parse(shared);
    auto tree = Start(asset, Hall("Hall"));
    Frame();
    ASSERT_EQ(tree->Status(), TaskStatus::Success);
    EXPECT_THAT(errors, testing::IsEmpty());
    SceneObject& hall = *world.ActiveScene()->Find("Hall").Get();
    const ShareTask& first = Share(tree, 1);
    EXPECT_TRUE(first.flag.Value());
    EXPECT_EQ(first.speed.Value(), 1.5f);
    EXPECT_EQ(first.label.Value(), "Wren");
    EXPECT_EQ(first.target.Value(), hall.Find("Door"));
    EXPECT_EQ(first.marker.Value(), hall.Find("Lamp")->GetComponent<Marker>());
    EXPECT_EQ(first.direct, hall.Find("Owner/Child"));

    // A `$$` is a text of the field's own; an object variable and a component variable each give the other kind.
    const ShareTask& second = Share(tree, 2);
    EXPECT_EQ(second.label.Value(), "$cash");
    EXPECT_FALSE(second.label.IsShared());
    EXPECT_EQ(second.marker.Value(), hall.Find("Door")->GetComponent<Marker>());
    EXPECT_EQ(second.target.Value(), hall.Find("Lamp"));
    EXPECT_EQ(second.direct, hall.Find("."));

    // Values of a field's own, and references by path, are the task's alone.
    const ShareTask& third = Share(tree, 3);
    EXPECT_EQ(third.count.Value(), 8);
    EXPECT_EQ(third.marker.Value(), hall.Find("Lamp")->GetComponent<Marker>());
    EXPECT_EQ(third.target.Value(), hall.Find("Door"));
    EXPECT_EQ(third.direct, hall.Find("."));

    // Variables keep their values from run to run; another owner of the same file has its own.
    EXPECT_EQ(Count(tree), 5);
    tree->EnableTree();
    Frame();
    EXPECT_EQ(Count(tree), 10);
    auto other = Start(asset, Hall("Annex"));
    Frame();
    EXPECT_EQ(Count(other), 5);
    EXPECT_EQ(Share(other, 1).target.Value(), world.ActiveScene()->Find("Annex/Door"));
    // An absolute path is found from the roots of the owner's scene, whoever the owner.
    EXPECT_EQ(Share(other, 1).marker.Value(), hall.Find("Lamp")->GetComponent<Marker>());
    EXPECT_EQ(Count(tree), 10);
}

TEST_F(Variables, AReferenceThatFindsNothingIsLoggedForItsOwnerAndLeftEmpty) {
    auto owner = world.CreateObject("Loner");
    auto tree = Start(Parse(shared), owner);
    Frame();
    EXPECT_EQ(tree->Status(), TaskStatus::Success);
    EXPECT_TRUE(Logged("test.tree.yaml:7: no object at \"../Door\", for the tree on Loner"));
    EXPECT_TRUE(Logged("test.tree.yaml:8: no object at \"/Hall/Lamp\", for the tree on Loner"));
    EXPECT_TRUE(Logged("test.tree.yaml:12: no object at \"./Child\", for the tree on Loner"));
    EXPECT_FALSE(Share(tree, 1).target.Value());
    EXPECT_EQ(Count(tree), 5);

    // A path to an object without the component asked for.
    errors.clear();
    auto plain = world.CreateObject("Hall");
    std::make_shared<SceneObject>("Lamp")->SetParent(plain, false);
    Start(Parse("tree: {Test.Share: {marker: /Hall/Lamp}}"), owner);
    Frame();
    EXPECT_TRUE(Logged("the object at \"/Hall/Lamp\" has no component of the kind needed, for the tree on Loner"));
}

} // namespace
