/*
 * Checks the pop-up bars for notes, puzzle pieces and achievements, which are triggered by
 * changing the records through their managers and never opened by the tests. Messages wait in
 * turn, also across different windows: each holds its bar for about three seconds, the next one
 * follows, and a window closes when its messages are done. The tests sample at moments inside
 * those three-second slots, so the order of calls decides what is on screen at each sample. A
 * message that fails must not block the ones behind it.
 */
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/data/achievements/SocialManager.h"
#include "game/core/progress/AchievementSaveData.h"
#include "game/core/progress/collections/AchievementPuzzleManager.h"
#include "game/interface/windows/collections/PopWindows.h"
#include "tests/game/collections/CollectionFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;

namespace {

// The three notes share one title and differ by id alone, which is enough to queue three separate
// messages.
struct Pops : Testing::CollectionFixture {
    Pops() {
        Pack("Config/Note.csv", "ID,Type,TitleKey,ContentKey\n"
                                "N1,amberveil,note_P_N1_title,note_P_N1_content\n"
                                "N2,amberveil,note_P_N1_title,note_P_N1_content\n"
                                "N3,amberveil,note_P_N1_title,note_P_N1_content\n");
        Reindex();
    }
    static bool Open(const std::shared_ptr<OrlimGame::OrlimWindow>& window) {
        return Visitor::Window()->IsOpened(window);
    }
    /// How far the bar is from its place on the screen; 0 while it shows.
    static float Lowered(const OrlimGame::OrlimComponent& window, const std::string& bar) {
        // The resting place has an anchored y of -50, so adding 50 makes it 0 there. A bar waiting
        // at y 200, above the edge, gives 250.
        return window.GetComponent<Engine::RectTransform>(bar)->AnchoredPosition().y + 50;
    }
};

TEST_F(Pops, NotesFoundTogetherShowOneAfterAnotherAndTheWindowThenCloses) {
    // Added without a frame in between, so all three are queued before the first one can show.
    for (const char* id : {"N1", "N2", "N3"}) {
        Visitor::Note().AddNote(id);
    }
    auto window = NotePopWindow::Instance();
    Frames(1);
    EXPECT_TRUE(Open(window));
    // The window can be open before it is initialised, so the test steps up to 30 frames and stops
    // at the first one where the bar can be read.
    for (int frame = 0; frame < 30 && !window->Initialized(); ++frame) {
        Frames(1);
    }
    ASSERT_TRUE(window->Initialized());
    EXPECT_GT(Lowered(*window, "noteBar"), 200) << "the bar starts above the top edge, never at its place";
    std::vector<float> shownAt;
    bool wasShown = false;
    // Twelve seconds at 30 frames a second: nine for the three messages and the rest for the
    // slides and the closing.
    for (int frame = 0; frame < 12 * 30; ++frame) {
        const bool shown = Open(window) && std::abs(Lowered(*window, "noteBar")) < 1;
        // Counts the moment of arrival and not every frame at rest. Arrivals at frames 15 and 105,
        // for example, are recorded as 0.5 and 3.5, which is three seconds apart.
        if (shown && !wasShown) {
            shownAt.push_back(static_cast<float>(frame) / 30);
        }
        wasShown = shown;
        Frames(1);
    }
    ASSERT_EQ(shownAt.size(), 3u);
    // The tolerance of 0.1 s is three frames.
    EXPECT_NEAR(shownAt[1] - shownAt[0], 3, 0.1) << "each message takes three seconds";
    EXPECT_NEAR(shownAt[2] - shownAt[1], 3, 0.1);
    EXPECT_FALSE(Open(window)) << "closed after the third";
    EXPECT_FALSE(window->Busy());
}

TEST_F(Pops, AFoundNoteShowsTheIconAndAReadOneTheFirstTitleAlone) {
    Visitor::Note().AddNote("N1");
    // Finding and reading the same note make two messages. The sample at 1 s falls in the first,
    // the one at 4 s in the second, and the two use different labels of the same bar.
    Visitor::Note().OnTriggered("N1", false);
    auto window = NotePopWindow::Instance();
    Run(1);
    EXPECT_TRUE(Shown(*window, "noteBar/icon"));
    EXPECT_TRUE(Shown(*window, "noteBar/titleLabel_1"));
    EXPECT_FALSE(Shown(*window, "noteBar/titleLabel"));
    Run(3);
    EXPECT_FALSE(Shown(*window, "noteBar/icon"));
    EXPECT_FALSE(Shown(*window, "noteBar/titleLabel_1"));
    EXPECT_TRUE(Shown(*window, "noteBar/titleLabel"));
}

TEST_F(Pops, APieceAndAnAchievementFoundTogetherTakeTurns) {
    for (int piece = 1; piece <= 4; ++piece) {
        // The first four pieces go straight into the record, past the manager, so they raise the
        // count without queueing messages of their own. The fifth, picked up below, is then the
        // first to show, with the count 5.
        AchievementPuzzleSaveData::Shared()->AddPuzzle(std::string(PuzzlePieceName(static_cast<EPuzzlePiece>(piece))));
    }
    AchievementPuzzleManager::Instance().PickUp(EPuzzlePiece::puzzle_piece_5);
    OrlimGame::SocialManager::Instance().UnlockAchievement("P_1");
    auto puzzle = PuzzlePopWindow::Instance();
    auto achievement = AchievementPopWindow::Instance();
    // At 1 s the piece is at rest and the achievement is still waiting; at 4 s the turns have
    // changed, and at 7 s both are done. The wait is shared between the windows, since each has
    // just one message.
    Run(1);
    EXPECT_EQ(puzzle->GetComponent<Engine::Label>("PuzzlePopBar/Count/curNumLabel")->Text(), "5");
    EXPECT_EQ(puzzle->GetComponent<Engine::Label>("PuzzlePopBar/Count/totalNumLabel")->Text(), "/12");
    EXPECT_NEAR(Lowered(*puzzle, "PuzzlePopBar"), 0, 1);
    EXPECT_FALSE(achievement->Busy()) << "the achievement waits for the piece";
    Run(3);
    EXPECT_FALSE(Open(puzzle));
    EXPECT_TRUE(achievement->Busy());
    EXPECT_EQ(achievement->GetComponent<Engine::Label>("AchievementBar/titleLabel")->Text(), "The Hall Unlocked");
    Run(3);
    EXPECT_FALSE(Open(achievement));
}

TEST_F(Pops, AMessageThatCannotShowIsLoggedAndTheQueueGoesOn) {
    // A bar-less template: every message of this window fails.
    Pack("UI/AchievementPopWindow.yaml", R"(name: AchievementPopWindow
components:
  - RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1]}
  - CanvasGroup: {}
  - ReferenceCollector: {}
)");
    Reindex();
    OrlimGame::SocialManager::Instance().UnlockAchievement("P_1");
    OrlimGame::SocialManager::Instance().UnlockAchievement("P_2");
    Visitor::Note().AddNote("N1");
    auto achievement = AchievementPopWindow::Instance();
    auto note = NotePopWindow::Instance();
    // Within one second both achievement messages can fail and the note gets its turn, because a
    // failed message does not use up three seconds.
    Run(1);
    EXPECT_FALSE(achievement->Busy());
    EXPECT_TRUE(note->Busy()) << "the other pop-ups are not held up";
    // The failure is logged and dropped, not retried, which is why the achievement window is no
    // longer busy.
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("gave up a message")));
    errors.clear();
    // Takes the note's message past its three seconds, after which neither window may be left
    // open.
    Run(3);
    EXPECT_FALSE(Open(note));
    EXPECT_FALSE(Open(achievement)) << "its second message failed too, and nothing was left";
    EXPECT_FALSE(achievement->Busy());
    errors.clear();
}

} // namespace
