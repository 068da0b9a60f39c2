/*
 * Runs the collection tasks of the behaviour trees from short tree texts and checks their status
 * together with what they leave behind in the records, the event centre, the scene and the mask
 * window. Each run uses a new tree, so a task that acts once must learn that from the saved
 * record. The tests repeat a task on purpose: the second run has to succeed without a second
 * announcement. The skeleton tasks are tested both without clips, where they log and finish, and
 * with a clip that holds the mask open.
 */
#include "engine/behaviour/BehaviourTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/core/EventCenter.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/data/achievements/SocialManager.h"
#include "framework/data/save/BaseSaveData.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/AchievementSaveData.h"
#include "game/interface/screens/CardSaveData.h"
#include "game/interface/windows/MaskWindow.h"
#include "tests/game/collections/CollectionFixture.h"

using namespace Quarrow;
using Engine::TaskStatus;
using OrlimGame::Visitor;
using testing::ElementsAre;

namespace {

// Adds the card record, which lives in the global save while the fixture's other records are in
// the default one, and writes note events into `posted` as "found" or "read" plus the id, so one
// list shows both kind and order.
struct Tasks : Testing::CollectionFixture {
    std::vector<std::string> posted;

    Tasks() {
        Saves().Global()->RegisterSubData(CardSaveData::Shared());
        auto& events = Visitor::EventCenter();
        events.AddListener(EventConst::OnNoteChange, OrlimGame::EventHandle<std::string>(
                                                         [this](std::string id) { posted.push_back("found " + id); }));
        events.AddListener(EventConst::OnNoteTriggered, OrlimGame::EventHandle<std::string>([this](std::string id) {
                               posted.push_back("read " + id);
                           }));
    }
    // Uses the default 0.2 s of `RunTree`, so it suits tasks that finish within a few frames; a
    // longer one would report Running.
    TaskStatus Status(const std::string& tree) { return RunTree(tree)->Status(); }
};

TEST_F(Tasks, AchievementsAreUnlockedOnceAndCanBeAskedAbout) {
    const std::string ask = "tree: {Quarrow.Nodes.IsAchievementUnlocked: {achievementID: P_2}}";
    // The question fails as long as the achievement is locked, so a tree can branch on it; the
    // same text succeeds at the end of the test.
    EXPECT_EQ(Status(ask), TaskStatus::Failure);
    const std::string unlock = "tree: {Quarrow.Nodes.UnlockAchievement: {achievementID: P_2}}";
    EXPECT_EQ(Status(unlock), TaskStatus::Success);
    EXPECT_EQ(Status(unlock), TaskStatus::Success);
    EXPECT_TRUE(OrlimGame::SocialManager::Instance().IsAchievementUnlocked("P_2"));
    EXPECT_EQ(unlocks, 1) << "a second run announces nothing";
    EXPECT_EQ(Status(ask), TaskStatus::Success);
}

TEST_F(Tasks, NotesAreFoundAndReadOnceAndCardsUnlockedOnce) {
    const std::string find = "tree: {Quarrow.Nodes.GetNewNote: {noteID: P_N1}}";
    EXPECT_EQ(Status(find), TaskStatus::Success);
    // Finding a known note again is still a Success, but `posted` must not grow, or a repeated
    // scene would announce the note twice.
    EXPECT_EQ(Status(find), TaskStatus::Success);
    const std::string read = "tree: {Quarrow.Nodes.UnlockNote: {noteID: P_N1}}";
    EXPECT_EQ(Status(read), TaskStatus::Success);
    EXPECT_EQ(Status(read), TaskStatus::Success);
    // P_N2 was never found. Its reading posts "read P_N2" with no "found P_N2" before it, even
    // with `isAddNote` set.
    EXPECT_EQ(Status("tree: {Quarrow.Nodes.UnlockNote: {noteID: P_N2, isAddNote: true}}"), TaskStatus::Success);
    EXPECT_THAT(posted, ElementsAre("found P_N1", "read P_N1", "read P_N2"));
    EXPECT_TRUE(Visitor::Note().IsTriggered("P_N1"));
    EXPECT_TRUE(Visitor::Note().IsTriggered("P_N2")) << "a note read before it was found is recorded read";
    errors.clear(); // P_N2 has no row, which the note manager logs.

    EXPECT_FALSE(CardSaveData::Instance()->IsUnlock("brightcrag"));
    EXPECT_EQ(Status("tree: {Quarrow.Nodes.UnlockCard: {id: brightcrag}}"), TaskStatus::Success);
    EXPECT_TRUE(CardSaveData::Instance()->IsUnlock("brightcrag"));
}

TEST_F(Tasks, AStageBeyondTheStagesIsHeldToTheLastAndNoClipsOpenNoMask) {
    auto stages = app.GetWorld().CreateObject("Stages");
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    for (const char* name : {"A", "B"}) {
        objects.push_back(app.GetWorld().CreateObject(name));
        objects.back()->SetParent(stages, false);
    }
    // Four counts against two objects: the stage is clamped to the last one, so B at index 1 is
    // shown and A is hidden.
    for (int tap = 0; tap < 4; ++tap) {
        Achievement_Schedule_SaveData::Shared()->AddSchedule("P_4", false);
    }
    EXPECT_EQ(Status("tree: {Quarrow.InitAchievementSkeleton: {achievementID: P_4, showObj: [/Stages/A, /Stages/B]}}"),
              TaskStatus::Success);
    EXPECT_FALSE(objects[0]->ActiveSelf());
    EXPECT_TRUE(objects[1]->ActiveSelf()) << "stage 4 of two stages is the second";

    // The list now holds A alone, so the clamp lands on A, which the task before had hidden.
    // Without clips there is nothing to wait for: the task succeeds within 0.2 s and no mask is
    // left open.
    EXPECT_EQ(Status("tree: {Quarrow.ClickAchievementSkeleton: {achievementID: P_4, showObj: [/Stages/A]}}"),
              TaskStatus::Success);
    EXPECT_FALSE(Visitor::Window()->IsOpened(MaskWindow::Instance()));
    EXPECT_TRUE(objects[0]->ActiveSelf());
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr("has no")));
    EXPECT_EQ(errors.size(), 2u) << "each task says it has no clips";
    errors.clear();
}

} // namespace

namespace {

TEST_F(Tasks, ATapStageHoldsTheMaskUntilItsClipEndsOrItsTreeStops) {
    auto object = app.GetWorld().CreateObject("Lamp");
    auto skeleton = object->AddComponent<Engine::Skeleton>();
    skeleton->SetData(resources->Load<Engine::SkeletonData>("Effects/AchievementToast"));
    Frames(1);
    // Both clip lists name one clip of the toast skeleton, which is borrowed here because it has a
    // clip that can play; the test depends on its length, not on its look.
    const std::string tap = "tree: {Quarrow.ClickAchievementSkeleton: {skAnim: /Lamp, achievementID: P_4, "
                            "clickAnim: [1_idle], clickEndAnim: [1_idle], isContinuousInteraction: true}}";
    auto mask = MaskWindow::Instance();
    // Half a second is shorter than the stage, so the tree is caught in the middle of it, with the
    // mask still up.
    auto tree = RunTree(tap, 0.5f);
    EXPECT_EQ(tree->Status(), TaskStatus::Running);
    EXPECT_TRUE(Visitor::Window()->IsOpened(mask)) << "the mask is up while the stage plays";
    // Stopping the tree cuts the task off before its normal end, so the mask has to be closed on
    // that path too. The 0.6 s after it gives the window time to close.
    tree->DisableTree();
    Run(0.6f);
    EXPECT_FALSE(Visitor::Window()->IsOpened(mask)) << "a stopped stage leaves no mask up";

    // The same text on a new tree, now with three seconds, reaches the normal end: Success, and
    // the mask closed by the task itself.
    tree = RunTree(tap, 3);
    EXPECT_EQ(tree->Status(), TaskStatus::Success);
    EXPECT_FALSE(Visitor::Window()->IsOpened(mask));
}

} // namespace
