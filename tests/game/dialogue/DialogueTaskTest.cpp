/*
 * These tests run dialogue nodes inside real behaviour trees and check the tree's status, the
 * lines shown and the mask. Task builds a tree with a single task from a piece of YAML, enables it
 * and steps one frame; a test then moves time on with Run or Frames and taps the door with
 * ClickDown. Keys gives a talker's lines newest first, so expected lists read backwards from the
 * order of speaking. The waits are chosen around the talker's clip, whose events lie at 0.2 s and
 * 0.5 s of its one second.
 */
#include "engine/behaviour/BehaviourTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/WindowManager.h"
#include "game/core/dialogue/DialogueManager.h"
#include "game/interface/windows/MaskWindow.h"
#include "tests/game/dialogue/DialogueFixture.h"

using namespace Quarrow;
using Engine::TaskStatus;
using OrlimGame::Visitor;
using testing::ElementsAre;

namespace {

/// A door to tap, anchors to speak at and a talker whose clip "speak" lasts a second and says "talk" halfway.
struct DialogueTasks : Testing::DialogueFixture {
    Engine::Ref<Clickable> door = ClickableObject("Door");
    Engine::Ref<Engine::Skeleton> talker;

    DialogueTasks() {
        app.GetWorld().CreateObject("Left")->SetLocalPosition({-3, 0, 0});
        app.GetWorld().CreateObject("Right")->SetLocalPosition({3, 0, 0});
        // The blink comes before the talk on purpose: a task that reacted to just any event of the
        // clip would show its line at 0.2 s and not at 0.5 s.
        Pack("Test/Talker.skeleton.yaml", R"(bones: [root]
events: {talk: ~, blink: ~}
clips:
  speak:
    duration: 1
    events: [{time: 0.2, name: blink}, {time: 0.5, name: talk}]
  idle: {duration: 1}
)");
        Reindex();
        talker = app.GetWorld().CreateObject("Talker")->AddComponent<Engine::Skeleton>();
        // The asset is asked for by its path without ".skeleton.yaml".
        talker->SetData(resources->Load<Engine::SkeletonData>("Test/Talker"));
    }
    /// A tree of one task, with the door as the variable "door".
    Engine::Ref<Engine::BehaviourTree> Task(const std::string& name, const std::string& task) {
        // The task text lands two spaces deep under "tree:", so a task that spans several lines
        // must indent its further lines by more than two, as the MultipleDialogue below does with
        // four.
        auto tree = Tree(name, "variables:\n  door: {Quarrow.Clickable: /Door}\ntree:\n  " + task + "\n");
        // By the time the tree is returned its task has had its first tick, so a task that ends at
        // once already shows its final status.
        tree->EnableTree();
        Frames(1);
        return tree;
    }
    static bool MaskOpen() { return Visitor::Window()->IsOpened<MaskWindow>(); }
};

TEST_F(DialogueTasks, ADialogueNeedsAClickDownForEachLineAfterTheFirstAndIgnoresClicksOnceDone) {
    auto one = Task("One", "Quarrow.Nodes.Dialogue: {clickable: $door, dialogues: [d1], talker: wren, displayAnchor: "
                           "/Left}");
    EXPECT_EQ(one->Status(), TaskStatus::Success) << "a single line completes on its first tick";
    EXPECT_THAT(Keys("wren"), ElementsAre("menu_start"));

    // Three lines take two clicks: d1 shows on the tick inside Task, the first click brings d2 and
    // leaves the task running, the second brings d3 and ends it.
    auto three = Task("Three", "Quarrow.Nodes.Dialogue: {clickable: $door, dialogues: [d1, d2, d3], talker: owl, "
                               "direction: RightTop, displayAnchor: /Right}");
    EXPECT_EQ(Visitor::Dialogue().Conversations().at(0).direction, DialogueLogic::ETalkerDirection::RightTop);
    ClickDown(*door);
    Frames(1);
    EXPECT_EQ(three->Status(), TaskStatus::Running);
    ClickDown(*door);
    Frames(1);
    EXPECT_EQ(three->Status(), TaskStatus::Success) << "done as soon as the last line shows";
    EXPECT_THAT(Keys("owl"), ElementsAre("confirm_ok", "menu_continue", "menu_start"));
    ClickDown(*door);
    Frames(1);
    EXPECT_EQ(Keys("owl").size(), 3u) << "the ended task no longer hears the door";
}

TEST_F(DialogueTasks, AnAutomaticDialogueEndsByItselfAndTheOtherFormsPlaceTheirLines) {
    // Automatic lines are two seconds apart. After 1.5 s only d1 has shown and the task still
    // runs; after 2.2 s d2 has shown too, and being the last line it completes the task without a
    // click.
    auto automatic = Task("Auto", "Quarrow.Nodes.Dialogue: {dialogues: [d1, d2], talker: wren, autoDialogue: true}");
    Run(1.5f);
    EXPECT_EQ(automatic->Status(), TaskStatus::Running);
    Run(0.7f);
    EXPECT_EQ(automatic->Status(), TaskStatus::Success);

    // Here each entry has its own talker, direction and anchor. The first entry shows on the first
    // tick, so one click is enough to reach the second and finish.
    auto several =
        Task("Several", "Quarrow.Nodes.MultipleDialogue:\n    clickable: $door\n    param:\n"
                        "      - {dialogue: d1, talker: wren, displayAnchor: /Left}\n"
                        "      - {dialogue: d4, talker: owl, direction: RightBottom, displayAnchor: /Right}");
    ClickDown(*door);
    Frames(1);
    EXPECT_EQ(several->Status(), TaskStatus::Success);
    EXPECT_EQ(Keys("owl").front(), "confirm_cancel");
    EXPECT_EQ(Visitor::Dialogue().Conversations().at(1).direction, DialogueLogic::ETalkerDirection::RightBottom);

    Task("Turns", "Quarrow.Nodes.DialogRandom: {clickable: $door, dialogues: [d1, d2, d3], talker: owl, "
                  "displayAnchor: [/Left, /Right]}");
    const auto& lines = Visitor::Dialogue().Conversations();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].screenPos, lines[2].screenPos) << "the anchors in turn, not at random";
    EXPECT_EQ(lines[1].direction, DialogueLogic::ETalkerDirection::RightBottom);
}

TEST_F(DialogueTasks, ALineWithoutAnimationShowsAtOnceWithoutAMask) {
    auto last = Task("Last", "Quarrow.Nodes.SingleDialogue: {dialogueID: d1, talker: wren, lastDialogue: true}");
    EXPECT_EQ(last->Status(), TaskStatus::Success);
    EXPECT_THAT(Keys("wren"), ElementsAre("menu_start"));
    // A single false and no true before it: a line that waits for no animation never reports a
    // dialogue as begun, unlike the line driven by the clip's key below.
    EXPECT_THAT(onDialogue, ElementsAre(false));
    EXPECT_FALSE(MaskOpen());
    EXPECT_THAT(infos, testing::Contains("对话系统没有配置动画"));

    // With a clickable and without lastDialogue the task goes on running after a full second,
    // which is the clip's whole length, and only the click ends it.
    auto held = Task("Held", "Quarrow.Nodes.SingleDialogue: {dialogueID: d2, talker: wren, clickable: $door, "
                             "animName: speak}");
    Run(1);
    EXPECT_EQ(held->Status(), TaskStatus::Running) << "a clip without a skeleton is not waited for";
    EXPECT_FALSE(MaskOpen());
    ClickDown(*door);
    Frames(1);
    EXPECT_EQ(held->Status(), TaskStatus::Success);
    EXPECT_EQ(Keys("wren").front(), "menu_continue");
}

TEST_F(DialogueTasks, DrivenByTheTalkersKeyTheLineWaitsForItsEventBehindTheMask) {
    auto tree = Task("Key", "Quarrow.Nodes.SingleDialogue: {dialogueID: d1, talker: wren, clickable: $door, "
                            "skAnim: /Talker, animName: speak, defaultAnimName: idle, driveByFrameKey: true, "
                            "lastDialogue: true}");
    // Time is counted along the clip: 0.3 s is past the blink but before the talk, 0.7 s is past
    // the talk, and 1.2 s is past the clip's end, where the task succeeds and false is reported.
    Run(0.3f);
    EXPECT_TRUE(Keys("wren").empty()) << "not at the blink";
    EXPECT_TRUE(MaskOpen());
    EXPECT_THAT(onDialogue, ElementsAre(true));
    Run(0.4f);
    EXPECT_THAT(Keys("wren"), ElementsAre("menu_start"));
    Run(0.5f);
    EXPECT_EQ(tree->Status(), TaskStatus::Success) << "the animation ended it";
    EXPECT_THAT(onDialogue, ElementsAre(true, false));
    // The mask is checked half a second after the task has ended, which gives the window time to
    // close.
    Run(0.5f);
    EXPECT_FALSE(MaskOpen());
    EXPECT_EQ(talker->State().Current(0)->Clip()->name, "idle");

    // The same tree runs again, and the click comes a few frames in, long before the talk at 0.5
    // s. Two keys in all means one line from each run.
    tree->EnableTree();
    Frames(2);
    ClickDown(*door);
    Frames(1);
    EXPECT_EQ(tree->Status(), TaskStatus::Success) << "a click shows the line and ends the task at once";
    EXPECT_EQ(Keys("wren").size(), 2u);
    Run(0.5f);
    EXPECT_FALSE(MaskOpen()) << "stopped early, it closed the mask it opened";
}

TEST_F(DialogueTasks, ATaskStoppedDuringTheAnimationTakesItsMaskAway) {
    auto tree = Task("Stopped", "Quarrow.Nodes.SingleDialogue: {dialogueID: d1, talker: wren, skAnim: /Talker, "
                                "animName: speak}");
    // The tree is stopped at 0.3 s and the mask checked at 0.8 s, both within the one-second clip,
    // so the mask must go because of the stop and not because the clip came to its end.
    Run(0.3f);
    EXPECT_TRUE(MaskOpen());
    tree->DisableTree();
    Run(0.5f);
    EXPECT_FALSE(MaskOpen());
}

TEST_F(DialogueTasks, AFailTimerActsOnlyOnItsOwnRun) {
    auto tree = Task("Timer", "Quarrow.Nodes.SingleDialogue: {dialogueID: d1, talker: wren, clickable: $door, "
                              "failInSeconds: true, failDelay: 1}");
    // The first run's timer is due at 1 s, but a click ends that run at 0.5 s. The second run
    // starts at about 0.7 s, so the check at 1.2 s falls after the old timer and before the new
    // one, due at about 1.7 s; the check at 1.9 s falls after both.
    Run(0.5f);
    ClickDown(*door);
    Frames(1);
    EXPECT_EQ(tree->Status(), TaskStatus::Success);
    Run(0.2f);
    tree->EnableTree();
    Run(0.5f);
    EXPECT_EQ(tree->Status(), TaskStatus::Running) << "the first run's timer has run out, and leaves this run be";
    Run(0.7f);
    EXPECT_EQ(tree->Status(), TaskStatus::Failure) << "this run's own timer fails it";
}

} // namespace
