/*
 * These tests cover the queue of dialogue lines, the bubbles that show them and the controller
 * that starts a dialogue's tree. StartDialogue replaces the queue and shows its first line at
 * once; further lines come by the automatic advance. The window keeps one group of bubbles for
 * each talker, and a bubble waits, rises, fades and returns to a pool, so a pointer held by a test
 * may later be the bubble of another line. Keys lists only the bubbles still in a group. All
 * motion follows time, so tests step by Run or Frames and compare positions taken before and
 * after.
 */
#include "engine/behaviour/BehaviourTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/EventCenter.h"
#include "framework/core/Visitor.h"
#include "framework/core/level/BaseLevelManager.h"
#include "framework/core/tools/ScreenTools.h"
#include "game/core/dialogue/DialogueController.h"
#include "game/core/dialogue/DialogueManager.h"
#include "game/core/flow/EventConst.h"
#include "tests/game/dialogue/DialogueFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;
using testing::ElementsAre;
using Side = DialogueLogic::ETalkerDirection;

namespace {

struct Dialogues : Testing::DialogueFixture {
    static DialogueManager& Manager() { return Visitor::Dialogue(); }
    // The index counts back from the latest line: 0 is the newest bubble of the talker, 1 the one
    // it overtook.
    static std::shared_ptr<DialogueLogic> Bubble(const std::string& talker, size_t newest) {
        return Group(talker)->Dialogues().at(newest);
    }
    static glm::vec3 Local(const std::shared_ptr<DialogueLogic>& logic) { return logic->Asset()->LocalPosition(); }
    // Expected positions go through the scene camera, so they hold wherever the fixture puts that
    // camera.
    static glm::vec3 Screen(glm::vec3 world) {
        return OrlimGame::OrlimTool::WorldToScreenPos(world, Visitor::SceneCamera());
    }
};

TEST_F(Dialogues, LinesFollowEveryTwoSecondsAndANewDialogueDropsTheOldOnesDelay) {
    EXPECT_FALSE(Manager().HasNextDialogue()) << "before any dialogue";
    EXPECT_FALSE(Manager().Next(2));
    Manager().StartDialogue({"d1", "d2", "d3"}, glm::vec3(2, 1, 0), false, Side::RightBottom, "wren", true);
    EXPECT_THAT(Keys("wren"), ElementsAre("menu_start")) << "the first line at once";
    // The checks at 1.9 s and 2.1 s enclose the two-second gap: one line before it, two after it,
    // with d3 still to come.
    Run(1.9f);
    EXPECT_EQ(Keys("wren").size(), 1u);
    Run(0.2f);
    EXPECT_THAT(Keys("wren"), ElementsAre("menu_continue", "menu_start"));
    EXPECT_TRUE(Manager().HasNextDialogue());

    // Only d4 has a row, so the queue is one line long and already at its end once d4 shows.
    Manager().StartDialogue({"d4", "nothing"}, glm::vec3(-2, 1, 0), false, Side::LeftBottom, "owl", true);
    EXPECT_FALSE(Manager().HasNextDialogue()) << "an id without a row gives no line";
    // The old dialogue's d3 would have come at 4 s. This wait runs from 2.1 s to 6.1 s, well past
    // that, so a delay left armed would show up as a third key for wren.
    Run(4);
    EXPECT_THAT(Keys("wren"), ElementsAre("menu_continue", "menu_start")) << "nothing more of the old dialogue";
    EXPECT_THAT(Keys("owl"), ElementsAre("confirm_cancel"));
    EXPECT_FALSE(Manager().Next(2)) << "nothing left, whatever the re-armed delay";
}

TEST_F(Dialogues, SeveralAnchorsAreTakenInTurnEachLineOpeningAwayFromTheMiddle) {
    // The two anchors lie on either side of the border between left and right: x = 0 still counts
    // as left, x = 0.1 as right. The RightTop passed below is used by no line, since with several
    // anchors the direction comes from each line's own anchor.
    const glm::vec3 left(0, 2, 0), right(0.1f, -1, 0);
    Manager().StartDialogue({"d1", "d2", "d3"}, {left, right}, false, Side::RightTop, "wren", true);
    const auto& lines = Manager().Conversations();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].direction, Side::LeftBottom) << "x = 0 is not right of the middle";
    EXPECT_EQ(lines[1].direction, Side::RightBottom);
    EXPECT_EQ(lines[2].direction, Side::LeftBottom);
    EXPECT_EQ(lines[0].screenPos, Screen(left));
    EXPECT_EQ(lines[1].screenPos, Screen(right));
    EXPECT_EQ(lines[2].screenPos, Screen(left)) << "the third line at the first anchor";
    // Lines are due at 0, 1 and 2 s, so 1.1 s gives two of them and 2.1 s gives three.
    Run(1.1f);
    EXPECT_EQ(Keys("wren").size(), 2u) << "a second apart with several anchors";
    Run(1);
    EXPECT_EQ(Keys("wren").size(), 3u);
    EXPECT_FALSE(Manager().HasNextDialogue()) << "after the last line";
}

TEST_F(Dialogues, ASingleLineStaysWhereAnInterfacePositionPutsItAndNeverAdvances) {
    const glm::vec3 onScreen(0.5f, 0.25f, 0);
    // The third argument tells that the position is already on the screen; with false, as in the
    // second call below, it is a world position and goes through the camera.
    Manager().StartDialogue("d1", onScreen, true, Side::LeftTop, "wren");
    EXPECT_EQ(Manager().Conversations().at(0).screenPos, onScreen) << "not converted";
    // A bubble stays invisible until it has been laid out, which the three frames leave time for.
    Frames(3);
    auto bubble = Bubble("wren", 0);
    EXPECT_EQ(bubble->Asset()->Position(), onScreen);
    // The bubble hangs from the corner that its direction names: left gives x = 0 and top gives y
    // = 1.
    EXPECT_EQ(bubble->RectTransform()->Pivot(), glm::vec2(0, 1));
    EXPECT_FLOAT_EQ(bubble->CanvasGroup()->Alpha(), 1) << "shown once laid out";
    Run(2);
    EXPECT_EQ(Keys("wren").size(), 1u);

    Manager().StartDialogue("d2", glm::vec3(3, 0, 0), false, Side::RightBottom, "wren");
    EXPECT_EQ(Manager().Conversations().at(0).screenPos, Screen(glm::vec3(3, 0, 0)));
}

TEST_F(Dialogues, TheTableGivesRowsInTheOrderAskedAndListsEachLineWithItsText) {
    std::vector<DialogueVO> rows;
    // The rows follow the request and not the table, and an id without a row is left out without a
    // gap, so three ids give two rows.
    DialogueCfg::Instance().GetDialogues({"d3", "missing", "d1"}, rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].localizationKey, "confirm_ok");
    EXPECT_EQ(rows[1].id, "d1");
    const auto list = DialogueCfg::IDList();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].stringValue, "d1");
    // A label is the id, a dot and the text behind the row's localization key: "menu_start" reads
    // as "New Game".
    EXPECT_EQ(list[0].guiLabel, "d1.New Game");
}

TEST_F(Dialogues, ALevelLoadRequestClearsTheQueueAndEveryBubbleAtOnce) {
    Manager().StartDialogue({"d1", "d2"}, glm::vec3(0), false, Side::LeftBottom, "wren", true);
    Manager().StartDialogue("d3", glm::vec3(1, 0, 0), false, Side::LeftBottom, "owl");
    Frames(3);
    // The checks follow with no frame in between, so the clearing has to happen within the
    // dispatch itself.
    Visitor::Level()->DispatchEvent(EventConst::LoadLevelRequest);
    EXPECT_EQ(Window()->GroupCount(), 0u);
    EXPECT_EQ(Manager().Index(), -1);
    EXPECT_FALSE(Manager().HasNextDialogue());
    // Without the clearing, d2 would have been due two seconds after d1, inside this wait, and
    // would have opened a group again.
    Run(3);
    EXPECT_EQ(Window()->GroupCount(), 0u) << "the automatic advance went with it";
}

TEST_F(Dialogues, TheNewestBubbleWaitsWhileOlderOnesRiseAndEachGroupGoesWhenItsLastHasFaded) {
    Manager().StartDialogue("d1", glm::vec3(-5, 0, 0), false, Side::LeftBottom, "wren");
    Manager().StartDialogue("d5", glm::vec3(5, 0, 0), false, Side::RightBottom, "owl");
    // Counted from the first two lines: wren's second line comes at 1 s, which starts the first
    // one rising. At about 3.1 s the second is 2.1 s old and still waits, while owl's bubble has
    // been rising since 2.2 s; at 3.4 s the second moves as well.
    Run(1);
    auto first = Bubble("wren", 0);
    const glm::vec3 still = Local(first);
    Manager().StartDialogue("d2", glm::vec3(-5, -3, 0), false, Side::LeftBottom, "wren");
    Frames(3);
    EXPECT_GT(Local(first).y, still.y) << "the older bubble rises at once";
    EXPECT_GT(Local(first).x, still.x) << "a left bubble drifts right";
    auto second = Bubble("wren", 0);
    const glm::vec3 waiting = Local(second);
    Run(2);
    EXPECT_EQ(Local(second), waiting) << "the newest stays for 2.2 s";
    auto owl = Bubble("owl", 0);
    const glm::vec3 owlBefore = Local(owl);
    Run(0.3f);
    EXPECT_GT(Local(second).y, waiting.y);
    EXPECT_LT(Local(owl).x, owlBefore.x) << "a right bubble drifts left";
    EXPECT_LT(owl->CanvasGroup()->Alpha(), 1);

    // This reaches about 8.2 s. Owl's only bubble was due to go at 2.2 + 5 = 7.2 s, but wren's
    // second line began a second later, so that group still stands and goes within the next 1.2 s.
    Run(4.8f);
    EXPECT_EQ(Window()->FindGroup("owl"), nullptr) << "2.2 s still and 5 s fading";
    ASSERT_NE(Window()->FindGroup("wren"), nullptr);
    EXPECT_EQ(Keys("wren").size(), 1u) << "the first faded earlier";
    Run(1.2f);
    EXPECT_EQ(Window()->GroupCount(), 0u);
}

TEST_F(Dialogues, AnOlderBubbleTooCloseAboveTheNewerRisesThreeTimesAsFast) {
    Manager().StartDialogue("d1", glm::vec3(0), false, Side::LeftBottom, "wren");
    Frames(3);
    Manager().StartDialogue("d2", glm::vec3(0), false, Side::LeftBottom, "wren");
    Frames(3);
    auto older = Bubble("wren", 1);
    float y = Local(older).y;
    Frames(1);
    // A frame lasts a thirtieth of a second and the plain speed is 200 a second, so a bubble rises
    // about 6.7 in a frame, or 20 at three times the speed. The tolerances of 2 and 1 keep the two
    // cases well apart.
    EXPECT_NEAR(Local(older).y - y, 3 * 200.0f / 30, 2) << "overlapping the newer one";
    // One second is enough for the older bubble to get clear and less than the 2.2 s for which the
    // newer one stays still, so the gap grows by the older one's rise alone.
    Run(1);
    y = Local(older).y;
    Frames(1);
    EXPECT_NEAR(Local(older).y - y, 200.0f / 30, 1) << "clear of it by more than 20";
}

TEST_F(Dialogues, ClearingRemovesEveryBubbleAtOnceDuringTheRise) {
    Manager().StartDialogue("d1", glm::vec3(0), false, Side::LeftBottom, "wren");
    Manager().StartDialogue("d2", glm::vec3(1, 0, 0), false, Side::RightTop, "owl");
    Run(3);
    // The pointer is taken before the clearing, because afterwards there is no group left to find
    // the bubble through.
    auto rising = Bubble("wren", 0);
    Window()->ClearDialogues();
    EXPECT_EQ(Window()->GroupCount(), 0u);
    EXPECT_FALSE(rising->Asset()->ActiveSelf()) << "back in the pool";
}

TEST_F(Dialogues, ABubbleClearedWhileItsTailFadesComesBackWithAWholeTail) {
    Manager().StartDialogue("d1", glm::vec3(0), false, Side::LeftBottom, "wren");
    Run(2);
    auto fading = Bubble("wren", 0);
    // The tail starts to fade when the bubble starts to rise, about 2.2 s in. The loop steps from
    // 2 s one frame at a time, for at most half a second, and stops at the first frame in which
    // the tail is no longer whole.
    for (int frame = 0; frame < 15 && fading->ArrowImg()->GetColor().a == 1; ++frame) {
        Frames(1);
    }
    ASSERT_GT(fading->ArrowImg()->GetColor().a, 0.3f) << "risen a moment, its tail fading";
    ASSERT_LT(fading->ArrowImg()->GetColor().a, 1);
    Window()->ClearDialogues();
    Manager().StartDialogue("d2", glm::vec3(0), false, Side::LeftBottom, "wren");
    Run(0.5f);
    auto fresh = Bubble("wren", 0);
    // If the pool handed out a different bubble, the check of the tail would prove nothing about
    // recycling, so the test stops here.
    ASSERT_EQ(fresh, fading) << "the pool's one bubble, taken again";
    EXPECT_FLOAT_EQ(fresh->ArrowImg()->GetColor().a, 1);
}

TEST_F(Dialogues, ABubbleOvertakenWhileItIsLaidOutIsLeftAloneAndARecycledOneIsNotLaidOutLater) {
    Manager().StartDialogue("d1", glm::vec3(0), false, Side::LeftBottom, "wren");
    // No frame runs between the two calls, so the first bubble is overtaken while it is still
    // invisible. A bubble with alpha 0 could be mistaken for one that has faded out, and would
    // then be recycled before anyone saw it.
    Manager().StartDialogue("d2", glm::vec3(0, -2, 0), false, Side::LeftBottom, "wren");
    Frames(3);
    ASSERT_EQ(Keys("wren").size(), 2u) << "the overtaken bubble is not recycled unseen";
    EXPECT_GT(Bubble("wren", 1)->CanvasGroup()->Alpha(), 0.9f);

    Manager().StartDialogue("d3", glm::vec3(2, 0, 0), false, Side::LeftBottom, "owl");
    auto pooled = Bubble("owl", 0);
    // One frame leaves the layout begun but unfinished when the bubble is cleared. Had it run on,
    // the three frames below would make the pooled bubble visible or move it.
    Frames(1);
    Window()->ClearDialogues();
    const glm::vec3 left = Local(pooled);
    Frames(3);
    EXPECT_FLOAT_EQ(pooled->CanvasGroup()->Alpha(), 0) << "its layout stopped with the recycling";
    EXPECT_EQ(Local(pooled), left);
}

TEST_F(Dialogues, AControllerStartsItsTreeOnRequestAndAnyUnlockStopsIt) {
    // The tree has to be still running frames after its start, which the idle task provides, or
    // there would be nothing for the unlock to stop.
    auto tree = Tree("Talk", "tree: {Sequence: [Idle]}\n");
    auto controller = tree->Owner().AddComponent<DialogueController>();
    controller->behaviorTree = tree;
    Frames(1);
    controller->Trigger();
    Frames(1);
    EXPECT_TRUE(tree->IsRunning());
    controller->Trigger();
    EXPECT_TRUE(tree->IsRunning()) << "a running tree goes on";
    // The controller was never told this id: the unlock event as such stops the tree, and does so
    // before the next frame.
    Visitor::EventCenter().PostEvent(EventConst::OnMiniGameUnlock, std::string("P2_giveApple"));
    EXPECT_FALSE(tree->IsRunning());
    controller->Trigger();
    Frames(1);
    EXPECT_TRUE(tree->IsRunning());
    // The controller sits on the tree's own object, so both go together. A listener left behind
    // would be called by the next event for an object that is gone.
    app.GetWorld().Destroy(tree->OwnerRef());
    Frames(1);
    Visitor::EventCenter().PostEvent(EventConst::OnMiniGameUnlock, std::string("P2_giveStamp"));
    EXPECT_TRUE(errors.empty()) << "a destroyed controller no longer listens";
}

} // namespace
