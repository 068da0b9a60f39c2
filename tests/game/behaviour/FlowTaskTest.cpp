/*
 * Checks the tasks that change the game's flow or jump to another scene. The fixture replaces the
 * level manager with one that notes the requested scenes, and listens for the mask and curtain
 * events, so a test sees what a task asked for without any scene being loaded. Each text runs for
 * one frame through RunOnce; the test then compares the status, the current flow and the two lists
 * of notes. Later steps in a test build on the flow, flags and notes left by earlier ones.
 */
#include "framework/core/EventCenter.h"
#include "framework/core/level/BaseLevelManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/FlowManager.h"
#include "game/core/flow/GameFlows.h"
#include "game/core/progress/MiniGameManager.h"
#include "tests/game/behaviour/TaskFixture.h"

#include <fmt/ranges.h>

using namespace Quarrow;
using Engine::TaskStatus;
using OrlimGame::Visitor;
using testing::ElementsAre;

namespace {

/// Notes the scenes asked for instead of loading them.
class NotedLevels : public OrlimGame::BaseLevelManager {
public:
    std::vector<std::string> loads;

protected:
    void OnLoadHandle(const std::string& sceneName, const OrlimGame::AnyValue&) override {
        // The suffix records the manager's long-jump state at the time of the request, so one list
        // of strings covers both the scene and the kind of load.
        loads.push_back(sceneName + (IsLToSLoad() ? " from afar" : ""));
    }
    void OnBackToMenu() override {}
};

struct FlowTasks : Testing::TaskFixture {
    std::shared_ptr<NotedLevels> levels = Engine::Make<NotedLevels>();
    std::vector<std::string> posted;

    FlowTasks() {
        Visitor::SetLevel(levels);
        auto& events = Visitor::EventCenter();
        events.AddListener(EventConst::ShowMaskFlow,
                           OrlimGame::EventHandle<std::vector<std::string>, std::string>(
                               [this](std::vector<std::string> texts, std::string scene) {
                                   posted.push_back(fmt::format("mask {} to {}", fmt::join(texts, "/"), scene));
                               }));
        events.AddListener(EventConst::StartRollingCurtain,
                           OrlimGame::EventHandle<>([this] { posted.push_back("curtain"); }));
    }
    static bool IsCurrent(const std::type_info& flow) {
        // The pointer is tested first because typeid of a dereferenced null pointer throws. With
        // no current flow the answer is false for any type. The comparison uses the object's real
        // type, not IFlow.
        const IFlow* current = Visitor::Flow().Current().get();
        return current && typeid(*current) == flow;
    }
    TaskStatus RunOnce(const std::string& text) {
        auto tree = Run(text);
        // One frame is enough for the tasks tested here; a task that took longer would return
        // Running and fail the comparison.
        Frames();
        return tree->Status();
    }
};

TEST_F(FlowTasks, ChangeFlowEntersTheFlowNamedInFullAndLeavesTheFlowForAnyOtherName) {
    struct Case {
        std::string target;
        bool health;
    };
    // The three names that must fail are an unknown type, a flow without its namespace, and a
    // task, which is a known type but no flow.
    for (const Case& c : {Case{"Quarrow.NoSuchFlow", false}, Case{"FlowHealth", false},
                          Case{"Quarrow.Nodes.ChangeFlow", false}, Case{"Quarrow.FlowHealth", true}}) {
        // Every case starts from the menu again, so a flow entered by an earlier case cannot pass
        // for the result of this one.
        Visitor::Flow().Change<FlowMenu>();
        EXPECT_EQ(RunOnce("tree: {Quarrow.Nodes.ChangeFlow: {target: " + c.target + "}}"), TaskStatus::Success)
            << c.target;
        EXPECT_EQ(IsCurrent(typeid(FlowHealth)), c.health) << c.target;
        EXPECT_EQ(IsCurrent(typeid(FlowMenu)), !c.health) << c.target;
    }
    EXPECT_EQ(errors.size(), 3u) << "each name that is no flow is logged";
}

TEST_F(FlowTasks, TheMaskAndTheCurtainAreAskedForOnTheirEvents) {
    EXPECT_EQ(RunOnce("tree: {Quarrow.Nodes.ChangeFlowMask: {text: [T1, T2, T3], targetScene: Level_P2}}"),
              TaskStatus::Success);
    EXPECT_TRUE(IsCurrent(typeid(FlowMask)));
    Visitor::Flow().Change<FlowGameOver>();
    EXPECT_EQ(RunOnce("tree: Quarrow.Nodes.GameOver_StartRollingCurtain"), TaskStatus::Success);
    EXPECT_THAT(posted, ElementsAre("mask T1/T2/T3 to Level_P2", "curtain"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(FlowTasks, AMaskedJumpShowsItsCardOncePerFlagAndThenLoadsTheScene) {
    const std::string once = "tree: {Quarrow.Nodes.JumpScene: {targetScene: Level_P2, isShowMask: true, "
                             "texts: [T1, T2, T3], unlockByMiniGame: P2_showMask}}";
    Visitor::Flow().Change<FlowMainGame>();
    // Drops anything noted while the main game flow was entered, so the list begins with the jump.
    levels->loads.clear();
    EXPECT_EQ(RunOnce(once), TaskStatus::Success);
    EXPECT_TRUE(IsCurrent(typeid(FlowMask)));
    EXPECT_TRUE(Visitor::MiniGame().IsUnlock("P2_showMask"));
    // The first run has set the P2_showMask flag, so this one shows no card and asks for Level_P2
    // directly.
    EXPECT_EQ(RunOnce(once), TaskStatus::Success);
    EXPECT_THAT(posted, ElementsAre("mask T1/T2/T3 to Level_P2"));
    EXPECT_THAT(levels->loads, ElementsAre("Empty", "Level_P2")) << "the mask flow's scene, then the jump's";

    posted.clear();
    const std::string always = "tree: {Quarrow.Nodes.JumpScene: {targetScene: Level_P3, isShowMask: true}}";
    RunOnce(always);
    RunOnce(always);
    EXPECT_EQ(posted.size(), 2u) << "without a flag the card shows at every run";

    // A jump during a dialogue neither shows the card nor loads: the count of cards stays at 2 and
    // Level_P3 does not appear among the loads.
    RunOnce("tree: {Quarrow.Nodes.JumpScene: {targetScene: Level_P3, onDialogue: true, isShowMask: true}}");
    RunOnce("tree: {Quarrow.Nodes.JumpScene: {targetScene: Level_P4, isLToSLoad: true}}");
    EXPECT_EQ(posted.size(), 2u) << "a dialogue holds the scene";
    EXPECT_THAT(levels->loads, ElementsAre("Empty", "Level_P2", "Level_P4 from afar"));
    EXPECT_TRUE(errors.empty());
}

} // namespace
