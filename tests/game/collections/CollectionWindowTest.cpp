/*
 * Opens the achievement and note windows over small tables packed by the test and checks which
 * entries appear, in what order and in what state. Records are changed first through the managers,
 * then the window is shown and its objects are read. Windows are reached through `Instance()` and
 * opened again within a test, so pooled entries and reveals already played carry over from one
 * showing to the next, and several checks are about just that. Times are simulated seconds, chosen
 * to fall before, within or after an animation.
 */
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/data/achievements/SocialManager.h"
#include "framework/data/save/BaseSaveData.h"
#include "game/interface/windows/collections/AchievementList.h"
#include "game/interface/windows/collections/AchievementWindow.h"
#include "game/interface/windows/collections/NoteWindow.h"
#include "tests/game/collections/CollectionFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;
using testing::ElementsAre;

namespace {

// Replaces both tables with a few rows whose order is not alphabetical, so table order can be told
// from sorted order. The texts behind the keys are the shipped ones.
struct Lists : Testing::CollectionFixture {
    Lists() {
        Pack("Config/achievement.csv", "id,title,lockDesc,unlockDesc,type\n"
                                       "B_3,ach_B_3_title,ach_B_3_lock,ach_B_3_unlock,1\n"
                                       "P_1,ach_P_1_title,ach_P_1_lock,ach_P_1_unlock,1\n"
                                       "7,ach_P_5_title,ach_P_5_lock,ach_P_5_unlock,1\n"
                                       "B_4,ach_B_4_title,ach_B_4_lock,ach_B_4_unlock,1\n"
                                       "B_1,ach_B_1_title,ach_B_1_lock,ach_B_1_unlock,1\n");
        Pack("Config/Note.csv", "ID,Type,TitleKey,ContentKey\n"
                                "N1,amberveil,note_P_N1_title,note_P_N1_content\n"
                                "N2,amberveil,ach_P_2_title,ach_P_2_unlock\n"
                                "N3,amberveil,ach_P_3_title,ach_P_3_unlock\n");
        // Done once after both tables are packed, so that lookups see the new files.
        Reindex();
    }
    // Runs one second after opening, enough for the achievement panel to reach its resting place.
    // A test that has to look at an earlier moment opens the window directly.
    template <typename W>
    std::shared_ptr<W> Show(const std::shared_ptr<W>& window) {
        Visitor::Window()->Open(window);
        Run(1);
        return window;
    }
    static void Close(const std::shared_ptr<OrlimGame::OrlimWindow>& window) {
        Visitor::Window()->Close(window, false);
    }
    /// The ids of the achievement entries shown, top to bottom.
    static std::vector<std::string> Listed(const AchievementWindow& window) {
        std::vector<std::string> ids;
        auto content = window.GetComponent<Engine::SceneObject>("panel/AchievementView/ScrollView/Content");
        for (const auto& child : content->Children()) {
            // Entries not in use stay under the content object but inactive, so counting every
            // child would list leftovers of an earlier showing.
            if (child->ActiveSelf()) {
                ids.push_back(child->GetComponent<AchievementItemLogic>()->_vo.id);
            }
        }
        return ids;
    }
};

TEST_F(Lists, TheAchievementsOfTheChapterAreListedInTableOrderAndUnlocksShow) {
    Chapter("brightcrag");
    OrlimGame::SocialManager::Instance().UnlockAchievement("B_4");
    auto window = Show(AchievementWindow::Instance());
    EXPECT_THAT(Listed(*window), ElementsAre("B_3", "B_4", "B_1")) << "\"7\" belongs to no chapter";
    auto content = window->GetComponent<Engine::SceneObject>("panel/AchievementView/ScrollView/Content");
    // Taking children by index is sound here because the list was just found to be B_3, B_4, B_1:
    // 0 is the locked B_3 and 1 the unlocked B_4.
    auto locked = content->Children()[0];
    auto won = content->Children()[1];
    EXPECT_TRUE(locked->Find("EyeClosed")->ActiveSelf());
    EXPECT_FALSE(locked->Find("Text/Content")->ActiveSelf()) << "a locked entry shows its title alone";
    EXPECT_TRUE(won->Find("EyeOpened")->ActiveSelf());
    EXPECT_EQ(won->Find("Text/Content")->GetComponent<Engine::Label>()->Text(),
              "Every star in the chart is where it ought to be.");

    // Fewer entries in between: the entries come back from the pool in another order, and keep table order.
    Close(window);
    Chapter("amberveil");
    Show(window);
    EXPECT_THAT(Listed(*window), ElementsAre("P_1"));
    Close(window);
    Chapter("brightcrag");
    Show(window);
    EXPECT_THAT(Listed(*window), ElementsAre("B_3", "B_4", "B_1"));
    Close(window);
    // A chapter that no row belongs to gives an empty list, and the entries of the showing before
    // must be gone from view.
    Chapter("somewhere");
    Show(window);
    EXPECT_TRUE(Listed(*window).empty());
}

TEST_F(Lists, ATouchOnTheBackdropSlidesThePanelBackAndClosesTheWindow) {
    auto window = Show(AchievementWindow::Instance());
    auto panel = window->GetComponent<Engine::SceneObject>("panel");
    auto end = window->GetComponent<Engine::SceneObject>("end");
    // "end" marks the place where the panel comes to rest, so this also shows that the opening
    // slide has finished before the tap.
    EXPECT_NEAR(panel->Position().y, end->Position().y, 0.01);
    EXPECT_FALSE(Shown(*window, "panel/AchievementView/Slider")) << "three entries fit in the view";
    // The point lies on the backdrop, outside the panel. Closing waits for the slide back, for
    // which 0.6 s is enough.
    Tap({100, 100});
    Run(0.6f);
    EXPECT_FALSE(Visitor::Window()->IsOpened(window));
}

TEST_F(Lists, NotesAreNumberedAndAReadOneIsRevealedAtTheNextShowing) {
    Visitor::Note().AddNote("N1");
    Visitor::Note().AddNote("N2");
    Visitor::Note().AddNote("N3");
    // Lets the pop-ups of the three notes run out before the list is opened: three seconds each
    // makes nine, within the ten given.
    Run(10);
    auto window = Show(NoteWindow::Instance());
    ASSERT_EQ(window->Items().size(), 3u);
    auto third = window->Items()[2];
    // Numbers start at 1, so the item at index 2 carries "3".
    EXPECT_EQ(third->GetComponent<Engine::Label>("titleTxt")->Text(), "3、The Corner Stamped");
    auto first = window->Items()[0];
    auto line = first->GetComponent<Engine::UIImage>("line");
    auto text = first->GetComponent<Engine::Label>("contentTxt");
    EXPECT_EQ(line->FillAmount(), 0);
    EXPECT_EQ(text->GetColor().a, 0) << "found, not read";
    EXPECT_EQ(window->GetComponent<Engine::Slider>("Bg/Slider")->Value(), 0) << "the list opens at its first note";

    Close(window);
    // The note is read while the window is closed, so the reveal has to wait for the next showing.
    // The four seconds let the pop-up for the reading pass.
    Visitor::Note().OnTriggered("N1", false);
    Run(4);
    // Opened directly because `Show` would run a whole second and skip past the 0.7 s wait checked
    // next.
    Visitor::Window()->Open(window);
    Run(0.5f);
    EXPECT_EQ(line->FillAmount(), 0) << "the line waits 0.7 s";
    // Now 1.5 s after opening: the line is full and the text opaque, but typing has barely begun,
    // with fewer than five characters out.
    Run(1.0f);
    EXPECT_EQ(line->FillAmount(), 1);
    EXPECT_EQ(text->GetColor().a, 1);
    EXPECT_LT(text->VisibleCharacters(), 5) << "then the text is typed out";
    Run(20);
    EXPECT_EQ(text->VisibleCharacters(), text->CharacterCount());

    Close(window);
    Show(window);
    // The reveal plays once per reading. After one second the line is full here as it was at 1.5 s
    // before, and the entry is the same object, since the record has not changed.
    EXPECT_EQ(line->FillAmount(), 1) << "shown again, the note is filled at once";
    EXPECT_EQ(window->Items()[0], first) << "the same entries";
}

TEST_F(Lists, ANewRecordRebuildsTheNotesAndEachChapterHasItsPaper) {
    Visitor::Note().AddNote("N1");
    Visitor::Note().AddNote("N2");
    // Two pop-ups of three seconds each, with a second to spare.
    Run(7);
    auto window = Show(NoteWindow::Instance());
    EXPECT_EQ(window->Items().size(), 2u);
    Close(window);
    // A new game: the record starts again with another note first.
    Saves().Default()->DeleteAll();
    Visitor::Note().AddNote("N3");
    Run(4);
    Chapter("dawnmere");
    Show(window);
    // The count falls from two to one, so entries have to be rebuilt from the record and not
    // merely added to. N3 has the type amberveil and is listed although the chapter is now
    // dawnmere: the list follows the record, while the chapter picks the paper.
    ASSERT_EQ(window->Items().size(), 1u) << "no entries of the old record are left";
    EXPECT_EQ(window->Items()[0]->Note().ID, "N3");
    auto bg = window->GetComponent<Engine::UIImage>("Bg");
    EXPECT_EQ(bg->GetSprite()->GetTexture(), resources->Load<Engine::Texture>("Icon/NoteBG/Note_Cindermoor"));
}

} // namespace
