/*
 * Runs behaviour trees made of small tasks, to see which status a tree reports and how long a tree
 * started by path lives. The fixture registers the task types, writes a tree file into a temporary
 * folder and adds the services that load and tick trees. Trees advance only when a frame runs, so
 * each test builds its tree first and then steps the frames.
 */
#include "../drag/WorldPointerFixture.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/BehaviourTrees.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/DataFile.h"
#include "engine/resources/Resources.h"
#include "framework/interaction/behaviour/BaseBTTasks.h"
#include "framework/interaction/behaviour/BehaviorTreeUtils.h"
#include "framework/interaction/behaviour/ExternalBehaviorUrlTreeAttribute.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace OrlimGame::Testing {
namespace {

using Engine::Ref;
using Engine::TaskStatus;

/// Succeeds inside its start.
class QuickAction : public BaseBTAction {
public:
    static void Describe(Engine::TypeBuilder<QuickAction>& type) { type.Base<BaseBTAction>(); }

protected:
    // The status is already set when the first tick comes, so the tree succeeds within one frame.
    void OnActionStart() override { TaskSuccess(); }
};

/// Never sets a status.
class WaitingAction : public BaseBTAction {
public:
    static void Describe(Engine::TypeBuilder<WaitingAction>& type) { type.Base<BaseBTAction>(); }
};

/// Every tick gives its own result, whatever the stored status.
class FailingAction : public BaseBTAction {
public:
    static void Describe(Engine::TypeBuilder<FailingAction>& type) { type.Base<BaseBTAction>(); }

protected:
    // Stores a success on purpose: the tree must still report the failure that the update returns.
    void OnActionStart() override { TaskSuccess(); }
    TaskStatus OnActionUpdate() override { return TaskStatus::Failure; }
};

class PlainCheck : public BaseBTConditional {
public:
    static void Describe(Engine::TypeBuilder<PlainCheck>& type) { type.Base<BaseBTConditional>(); }
};

/// Runs until told otherwise.
class PatientCheck : public BaseBTConditional {
public:
    // With this off, the check stays running until something sets a status; PlainCheck keeps the
    // default and succeeds by itself.
    bool AutoSuccess() const override { return false; }
    static void Describe(Engine::TypeBuilder<PatientCheck>& type) { type.Base<BaseBTConditional>(); }
};

struct TaskBases : WorldPointerTest {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quarrow-task-bases";

    void SetUp() override {
        // The base has to run first, because the registrations below use its application.
        WorldPointerTest::SetUp();
        app.Types().Register<QuickAction>("Test.Quick");
        app.Types().Register<WaitingAction>("Test.Waiting");
        app.Types().Register<FailingAction>("Test.Failing");
        app.Types().Register<PlainCheck>("Test.PlainCheck");
        app.Types().Register<PatientCheck>("Test.PatientCheck");
        // The folder has a fixed name, so leftovers of a run that was cut short are cleared before
        // it is filled.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "BehaviorTree" / "Study");
        // The stream is a temporary and closes at the end of the statement, so the whole file is
        // on disk before a tree is loaded from it.
        std::ofstream(folder / "BehaviorTree" / "Study" / "Wren.tree.yaml") << "tree: {Sequence: [Test.Quick]}\n";
        auto& resources = app.AddService(std::make_shared<Engine::Resources>());
        resources.AddFolder(folder);
        Engine::RegisterBehaviourTreeLoader(resources, app.Types());
        auto& trees = app.AddService(std::make_shared<Engine::BehaviourTrees>());
        // The step holds a reference to the service, which the application keeps. Without this
        // step no tree would advance.
        app.AddFrameStep(Engine::FramePhase::Animate, [&trees] { trees.Tick(); });
    }
    void TearDown() override {
        WorldPointerTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    // Reads a tree from text, runs it on an object of its own for the given number of frames and
    // returns its status. A tree's status is thus taken after its last tick, not at its start.
    TaskStatus RunFor(const std::string& text, int frames) {
        std::string error;
        auto node = Engine::ReadDataText(text, "test.tree.yaml", error);
        EXPECT_TRUE(node) << error;
        auto tree = World().CreateObject("Owner")->AddComponent<Engine::BehaviourTree>();
        tree->SetAsset(Engine::ReadBehaviourTree(*node, app.Types()));
        tree->EnableTree();
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
        return tree->Status();
    }
};

TEST_F(TaskBases, TasksReportTheStatusTheySetOrTheirOwnTick) {
    struct Case {
        const char* tree;
        TaskStatus status;
    };
    for (const Case& c :
         {Case{"tree: Test.Quick", TaskStatus::Success}, Case{"tree: Test.Waiting", TaskStatus::Running},
          Case{"tree: Test.Failing", TaskStatus::Failure}, Case{"tree: Test.PlainCheck", TaskStatus::Success},
          Case{"tree: Test.PatientCheck", TaskStatus::Running}}) {
        EXPECT_EQ(RunFor(c.tree, 1), c.status) << c.tree;
    }
    EXPECT_EQ(RunFor("tree: Test.Waiting", 3), TaskStatus::Running) << "a task that never decides stays running";
    EXPECT_TRUE(errors.empty());
}

TEST_F(TaskBases, ATreeRunByPathLivesOnItsOwnObjectUntilItEnds) {
    auto& utils = BehaviorTreeUtils::Instance();
    EXPECT_FALSE(utils.RunExternalBehavior(std::string()));
    EXPECT_TRUE(errors.empty()) << "the empty path logs nothing";
    EXPECT_FALSE(utils.RunExternalBehavior("Study/Nope"));
    // Exactly one line is logged, so the empty path before it was refused silently while an
    // unknown one is named.
    EXPECT_THAT(errors, testing::ElementsAre("找不到行为树: Study/Nope"));

    // Created before the tree is run, because the tree's object is expected to become a child of
    // it.
    auto level = World().CreateObject("LevelObject");
    std::vector<std::string> ended;
    // The list is captured by reference and has to outlive the tree, whose end triggers this call.
    auto tree = utils.RunExternalBehavior("Study/Wren", [&ended](Engine::BehaviourTree& done) {
        ended.push_back(done.Owner().Name() + " " + std::to_string(static_cast<int>(done.Status())));
    });
    ASSERT_TRUE(tree);
    // Taken while the tree is alive, so that the last check can see the reference become empty.
    auto object = tree->OwnerRef();
    EXPECT_EQ(object->Name(), "Wren");
    EXPECT_TRUE(object->Parent() == level);
    Frame();
    EXPECT_THAT(ended, testing::ElementsAre("Wren 2"));
    // The tree leaves the running list in the frame in which it ends; its object is checked one
    // frame later.
    EXPECT_EQ(utils.RunningCount(), 0u);
    Frame();
    EXPECT_FALSE(object) << "the tree's object goes with its end";
}

TEST_F(TaskBases, AnAssetPathBecomesTheUrlOfItsTree) {
    // Everything up to and including "BehaviorTree/" and the extension fall away, which leaves the
    // same form of path that RunExternalBehavior takes.
    EXPECT_EQ(
        ExternalBehaviorUrlTreeAttribute::AssetsPathToResPath("Assets/Game/Resources/BehaviorTree/Study/Wren.asset"),
        "Study/Wren");
    EXPECT_TRUE(ExternalBehaviorUrlTreeAttribute().OverrideSetValueDropdown().empty());
}

} // namespace
} // namespace OrlimGame::Testing
