/*
 * Checks how tree files are read: which faults are logged and at which line, what is left of a
 * tree after them, and how a scene's component gets its tree. Texts come either from the fixture
 * folder through the resource loader or straight from the test through `Parse`. Faults arrive as
 * error lines in the fixture's `errors`, which the tests clear between steps so that an old line
 * can't satisfy a later check. Trees that survive are then run, and the journal shows which tasks
 * were kept.
 */
#include "TreeFixture.h"
#include "engine/resources/ObjectReader.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

using TreeFiles = TreeTest;

TEST_F(TreeFiles, FaultsNameTheirLinesAndTheRestOfTheTreeStillRuns) {
    // The pack path has no extension, though the messages name the file as `Faulty.tree.yaml`.
    auto asset = resources->Load<BehaviourTreeAsset>("BehaviorTree/Faulty");
    ASSERT_TRUE(asset);
    const std::vector<std::string> expected = {
        "Faulty.tree.yaml:4: no variable type \"widget\": bool, int, float, text, object or a component type",
        "Faulty.tree.yaml:7: no task type \"Quarrow.Nope\"; it is left out",
        "Faulty.tree.yaml:8: Test.Probe has no field \"colour\"",
        "Faulty.tree.yaml:9: expected a whole number",
        "Faulty.tree.yaml:10: Inverter needs a task to run; it is left out",
        "Faulty.tree.yaml:11: expected the name of a member of the enumeration",
        "Faulty.tree.yaml:12: the variable $clicks holds int, and this field wants float",
        "Faulty.tree.yaml:13: no variable $nope is declared under `variables`",
        "Faulty.tree.yaml:14: Test.Probe takes no tasks; they are left out",
    };
    // Must stop the test on a mismatch, as the loop below indexes `errors` by the expected count.
    // The faults are also compared in order, which follows the lines of the file.
    ASSERT_EQ(errors.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_THAT(errors[i], testing::HasSubstr(expected[i]));
    }
    // The asset keeps its own count of faults, which has to agree with the lines logged.
    EXPECT_EQ(asset->Faults(), static_cast<int>(expected.size()));

    // The tasks that are left run with their defaults where their values were bad, and say nothing again.
    errors.clear();
    auto tree = Start(asset);
    Frame();
    EXPECT_EQ(tree->Status(), TaskStatus::Success);
    // The tasks wake together before the first one starts, and get "done" together once the root
    // has finished. The "?" is the default name of a probe, seen here because no name reached that
    // one.
    EXPECT_EQ(Lines(), "a wake, b wake, c wake, ? wake, a start, a tick, a end, b start, b tick, b end, c start, "
                       "c tick, c end, ? start, ? tick, ? end, a done, b done, c done, ? done");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(TreeFiles, AFileWithoutARootTaskGivesNoTree) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (Case each : {
             Case{"variables: {a: int}", "test.tree.yaml:1: the file has no `tree`, so no tree is loaded"},
             Case{"- Sequence: [Idle]", "test.tree.yaml:1: expected a tree: a map with `variables` and `tree`"},
             Case{"tree: {Quarrow.PlayDialogue: {dialogueID: D1}}",
                  "test.tree.yaml:1: no task type \"Quarrow.PlayDialogue\"; it is left out"},
             Case{"tree: {Sequence: [Quarrow.Nope]}", "test.tree.yaml:1: Sequence needs a task to run; it is left out"},
             Case{"tree: {Test.Marker: {}}", "test.tree.yaml:1: \"Test.Marker\" is not a task; it is left out"},
             Case{"tree: ActionTask", "test.tree.yaml:1: \"ActionTask\" is a base of tasks and can't be made"},
             Case{"tree: {Wait: 3}", "test.tree.yaml:1: expected the fields of Wait as a map, or its tasks as a list"},
             Case{"tree: Idle\nextra: 1", "test.tree.yaml:2: a tree file holds `variables` and `tree`, not `extra`"},
         }) {
        SCOPED_TRACE(each.text);
        errors.clear();
        auto asset = Parse(each.text);
        EXPECT_TRUE(Logged(each.message)) << testing::PrintToString(errors);
    }
    errors.clear();
    // Faults climb: the unknown child is left out, the sequence then has nothing to run and is
    // left out too, and with no root the result is null. `Wait: 3` below only loses its fields, so
    // that tree still loads.
    EXPECT_FALSE(Parse("tree: {Sequence: [Quarrow.Nope]}"));
    EXPECT_TRUE(Logged("no root task is left, so no tree is loaded"));
    EXPECT_TRUE(Parse("tree: {Wait: 3}"));
}

TEST_F(TreeFiles, AScenesTreeLoadsByItsPackPathAndRunsOnItsObject) {
    std::string error;
    auto scene = ReadDataText(R"(
- name: Study
  children:
    - name: Perch
    - name: Wren
      components:
        - BehaviourTree: {asset: BehaviorTree/Study/Wren, restartWhenComplete: true}
)",
                              "Study.scene.yaml", error);
    ASSERT_TRUE(scene) << error;
    ObjectReader reader(app.Types(), *resources, world.GetLayers());
    // The objects are read outside the world and take part in it only from here. No test line
    // calls `EnableTree`, so the tree has to start by itself.
    world.AddRoots(world.ActiveScene(), reader.Read(*scene));
    auto tree = world.ActiveScene()->Find("Study/Wren")->GetComponent<BehaviourTree>();
    ASSERT_TRUE(tree && tree->Asset());
    // Loading the path again must give the very asset the component holds, not a second copy.
    EXPECT_EQ(tree->Asset(), resources->Load<BehaviourTreeAsset>("BehaviorTree/Study/Wren"));
    EXPECT_TRUE(tree->RestartWhenComplete());
    for (int i = 0; i < 8; ++i) {
        Frame();
    }
    // The cast gives null if `hops` is missing or isn't an int, and the assertion below stops the
    // test before it is read.
    auto hops = std::dynamic_pointer_cast<ValueVariable<int>>(tree->FindVariable("hops"));
    ASSERT_TRUE(hops);
    EXPECT_EQ(hops->Value(), 2);
    // Still running after its passes because the scene asked for `restartWhenComplete`.
    EXPECT_TRUE(tree->IsRunning());
    EXPECT_EQ(Lines(), "wave wake, tired wake, wave start, wave tick, wave end, tired start, tired tick, tired end, "
                       "tired start, tired tick, tired end");
    // Index 7 depends on the order of tasks in the fixture file. A cast to a reference throws
    // std::bad_cast if another kind of task stands there.
    auto& hop = dynamic_cast<ShareTask&>(*tree->Tasks().at(7));
    EXPECT_EQ(hop.target.Value(), world.ActiveScene()->Find("Study/Perch"));
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
