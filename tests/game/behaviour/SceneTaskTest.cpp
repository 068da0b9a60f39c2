/*
 * Tests the tasks that work on a room: counters, showing and hiding objects, opening and closing
 * mini-game panels, progress flags and props. RunOut starts a text as a new tree and returns its
 * final status, while the effects are read from the scene objects, the save data and the progress
 * managers. Progress and saves outlive a single tree, so the order of runs within a test matters.
 * The error list of the base fixture shows whether a task complained.
 */
#include "engine/behaviour/SharedVariable.h"
#include "framework/core/Visitor.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/PropManager.h"
#include "game/core/scene/minigames/MiniGameRoot.h"
#include "game/core/scene/props/Prop.h"
#include "tests/game/behaviour/TaskFixture.h"

using namespace Quarrow;
using Engine::TaskStatus;
using OrlimGame::Visitor;
using testing::ElementsAre;

namespace {

struct SceneTasks : Testing::TaskFixture {
    /// Runs the tree to its end on a new object, or for at most five frames.
    TaskStatus RunOut(const std::string& text) {
        auto tree = Run(text);
        // The limit keeps a tree that never ends from hanging the test; such a tree returns
        // Running, which then fails the comparison.
        for (int i = 0; i < 5 && tree->IsRunning(); ++i) {
            Frames();
        }
        return tree->Status();
    }
    int Variable(const Engine::Ref<Engine::BehaviourTree>& tree, const std::string& name) {
        // The cast gives null both for a name that is not found and for a variable that is no int.
        // Both come back as -1, which none of the counts checked here can be.
        auto variable = std::dynamic_pointer_cast<Engine::ValueVariable<int>>(tree->FindVariable(name));
        return variable ? variable->Value() : -1;
    }
};

TEST_F(SceneTasks, ASavedCounterCountsAcrossVisitsAndClearingResetsOnlyTheTreesCount) {
    // Each tree made from this text has its own hits variable, so the 2 found under bell can only
    // have been carried over by the save.
    const std::string count = "variables: {hits: int}\n"
                              "tree: {Quarrow.Nodes.Counter: {count: $hits, savedValue: true, saveKey: bell}}\n";
    EXPECT_EQ(RunOut(count), TaskStatus::Success);
    EXPECT_EQ(RunOut(count), TaskStatus::Success) << "another visit: a new tree whose count starts at 0";
    EXPECT_EQ(Saves().GetData("bell", 0), 2);

    // No variable is bound here: the target is compared with the count of 2 saved under bell, so 2
    // passes and 3 fails.
    auto satisfied = [&](int target) {
        return RunOut("tree: {Quarrow.Nodes.IsCounterSatisfy: {target: " + std::to_string(target) +
                      ", savedValue: true, saveKey: bell}}");
    };
    EXPECT_EQ(satisfied(2), TaskStatus::Success) << "equal counts satisfy";
    EXPECT_EQ(satisfied(3), TaskStatus::Failure);

    // Unsaved, the count lives in the tree's variable from one run to the next, until it is cleared.
    auto tree = Run("variables: {hits: int}\n"
                    "tree:\n"
                    "  Sequence:\n"
                    "    - Quarrow.Nodes.Counter: {count: $hits}\n"
                    "    - Quarrow.Nodes.IsCounterSatisfy: {count: $hits, target: 2}\n"
                    "    - Quarrow.Nodes.ClearCounter: {counter: $hits}\n");
    Frames();
    // The count is 1 and the target 2, so the sequence stops at the second task and never reaches
    // ClearCounter; hits keeps its 1.
    EXPECT_EQ(tree->Status(), TaskStatus::Failure);
    EXPECT_EQ(Variable(tree, "hits"), 1);
    // Enabling the same tree again keeps its variables. The count rises from 1 to 2, the test
    // passes, and ClearCounter sets it back to 0.
    tree->EnableTree();
    Frames();
    EXPECT_EQ(tree->Status(), TaskStatus::Success);
    EXPECT_EQ(Variable(tree, "hits"), 0);
    EXPECT_EQ(Saves().GetData("bell", 0), 2) << "clearing saves nothing";
}

TEST_F(SceneTasks, ObjectsAreShownAndHiddenAndAMissingTargetIsLoggedWithTheTreesObject) {
    auto lamp = Object("Lamp");
    auto glow = Object("Glow", lamp);
    glow->SetActive(false);
    EXPECT_EQ(RunOut("tree: {Quarrow.Nodes.ShowSceneObject: {target: /Lamp/Glow}}"), TaskStatus::Success);
    EXPECT_TRUE(glow->ActiveSelf());
    // The same kind of target can come through a tree variable that holds an object instead of a
    // path written in the task.
    EXPECT_EQ(RunOut("variables: {it: {object: /Lamp}}\ntree: {Quarrow.Nodes.HideSceneObject: {target: $it}}"),
              TaskStatus::Success);
    EXPECT_FALSE(lamp->ActiveSelf());
    EXPECT_TRUE(errors.empty());

    // Without a target both tasks still succeed and only log. The name Tree in the messages is the
    // object that Run creates when it is given no owner.
    EXPECT_EQ(RunOut("tree: Quarrow.Nodes.ShowSceneObject"), TaskStatus::Success);
    EXPECT_EQ(RunOut("tree: Quarrow.Nodes.HideSceneObject"), TaskStatus::Success);
    EXPECT_THAT(errors, ElementsAre("target 没有配置：Tree", "Tree"));
}

TEST_F(SceneTasks, APanelOpensAndClosesThroughItsVariableAndWithoutOneTheTaskFails) {
    auto holder = Object("Panel");
    auto panel = holder->AddComponent<MiniGameRoot>();
    // The child is added before the first frame, so the panel already has its content when it
    // wakes and hides.
    Object("Game", holder);
    Frames();
    ASSERT_FALSE(panel->IsActive()) << "hidden when it woke";
    const std::string variables = "variables: {panel: {Quarrow.MiniGameRoot: /Panel}}\n";
    EXPECT_EQ(RunOut(variables + "tree: {Quarrow.Nodes.MiniGameEntry: {miniGameRoot: $panel}}"), TaskStatus::Success);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(RunOut(variables + "tree: {Quarrow.Nodes.MiniGameExit: {miniGameRoot: $panel}}"), TaskStatus::Success);
    // Closing is not finished when the exit task succeeds, so the panel gets two more frames
    // before it is checked.
    Frames(2);
    EXPECT_FALSE(panel->IsActive());
    // Drops whatever was logged so far, so that the size check counts only the task that follows.
    errors.clear();

    // An error raised in a task is logged, and that task fails.
    EXPECT_EQ(RunOut("tree: Quarrow.Nodes.MiniGameEntry"), TaskStatus::Failure);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Quarrow.Nodes.MiniGameEntry"));
}

TEST_F(SceneTasks, FlagsAndPropsAreTestedAndAFlagSetAlreadyFailsToUnlock) {
    struct Case {
        const char* tree;
        TaskStatus status;
    };
    const auto unlock = "tree: {Quarrow.Nodes.UnlockGame: {miniGameID: P2_dorrGame}}";
    const auto isUnlocked = "tree: {Quarrow.Nodes.IsGameUnlock: {miniGameID: P2_dorrGame}}";
    const auto picked = "tree: {Quarrow.Nodes.IsGetProp: {propID: '13'}}";
    // The cases share one progress, so their order is part of the test: the flag is unset, gets
    // set, is seen as set, and a second unlock then fails. The two tasks without an ID fail, and
    // the prop has not been picked yet.
    for (const Case& c :
         {Case{isUnlocked, TaskStatus::Failure}, Case{unlock, TaskStatus::Success},
          Case{isUnlocked, TaskStatus::Success}, Case{unlock, TaskStatus::Failure},
          Case{"tree: Quarrow.Nodes.UnlockGame", TaskStatus::Failure},
          Case{"tree: Quarrow.Nodes.IsGameUnlock", TaskStatus::Failure}, Case{picked, TaskStatus::Failure},
          Case{"tree: Quarrow.Nodes.Success", TaskStatus::Success}}) {
        EXPECT_EQ(RunOut(c.tree), c.status) << c.tree;
    }
    EXPECT_TRUE(Visitor::MiniGame().IsUnlock("P2_dorrGame")) << "the second unlock fails with the flag still set";

    EXPECT_EQ(RunOut("tree: {Quarrow.Nodes.PickUpProp: {propID: '13'}}"), TaskStatus::Success);
    EXPECT_TRUE(Visitor::PropMgr().ContainsPropInBackpack("13")) << "without the card it goes to the backpack";
    Visitor::PropMgr().HoldProp("13");
    // The fixture's prop table gives prop 13 a usage count of 2, so the second use consumes it and
    // takes it out of the backpack.
    Visitor::PropMgr().TryUseProp("13");
    Visitor::PropMgr().TryUseProp("13");
    EXPECT_FALSE(Visitor::PropMgr().ContainsPropInBackpack("13"));
    EXPECT_EQ(RunOut(picked), TaskStatus::Success) << "picked once counts, used up or not";
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneTasks, APropLyingInTheSceneIsPickedAsATapWouldPickIt) {
    auto bell = Object("Bell");
    bell->AddComponent<Prop>()->propID = "14";
    // Lets the prop wake. It has not been picked before, so it must stay visible in the room.
    Frames();
    ASSERT_TRUE(bell->ActiveSelf());
    EXPECT_EQ(RunOut("tree: {Quarrow.Nodes.PickUpProp: {propID: '14', scenePropResource: /Bell}}"),
              TaskStatus::Success);
    EXPECT_TRUE(Visitor::PropMgr().HavePickedProp("14"));
    // The reference turns false once its object is destroyed, so this checks more than that the
    // bell is hidden.
    EXPECT_FALSE(bell) << "the scene's prop leaves the room";
    EXPECT_FALSE(Visitor::PropMgr().ContainsPropInBackpack("14")) << "pending until its hand-over";
    EXPECT_TRUE(errors.empty());
}

} // namespace
