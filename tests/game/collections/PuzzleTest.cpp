/*
 * Covers the puzzle pieces, the tap counters and the object that shows a counter. Pieces are
 * picked up through the manager, which records, saves and announces them, and then laid into slots
 * until the board counts as solved. Counters live in their own save record, and both the bubble
 * achievement and the counting object act on limits. The tests compare memory, posted events and
 * the written save file, because picking up a piece saves at once while moving one does not.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/EventCenter.h"
#include "framework/data/achievements/SocialManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/AchievementSaveData.h"
#include "game/core/progress/collections/AchievementPuzzleManager.h"
#include "game/core/progress/collections/NeedClickAchievement.h"
#include "tests/game/collections/CollectionFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;
using testing::ElementsAre;

namespace {

struct Puzzle : Testing::CollectionFixture {
    static AchievementPuzzleManager& Pieces() { return AchievementPuzzleManager::Instance(); }
    static std::string Id(EPuzzlePiece piece) { return std::string(PuzzlePieceName(piece)); }

    /// Every piece found and laid in its own slot.
    static void Solve() {
        // `CorrectIndex` maps a slot to the piece that belongs in it, so its position is the slot
        // number. Pieces already found are not picked up again, as that would log an error; they
        // are only laid anew, so this can be called on a half-filled or wrongly laid board.
        for (size_t slot = 0; slot < AchievementPuzzleManager::CorrectIndex.size(); ++slot) {
            const std::string id = Id(AchievementPuzzleManager::CorrectIndex[slot]);
            if (!Pieces().ContainsPuzzle(id)) {
                Pieces().PickUp(id);
            }
            Pieces().SetIndex(id, static_cast<int>(slot));
        }
    }
};

TEST_F(Puzzle, TheBoardIsSolvedOnlyWithEveryPieceInItsOwnSlot) {
    for (int piece = 1; piece <= 11; ++piece) {
        Pieces().PickUp(static_cast<EPuzzlePiece>(piece));
    }
    // Eleven of the twelve pieces, piece 1 in slot 0 up to piece 11 in slot 10. One missing piece
    // is enough to leave the board unsolved.
    for (int piece = 1; piece <= 11; ++piece) {
        Pieces().SetIndex(Id(static_cast<EPuzzlePiece>(piece)), piece - 1);
    }
    EXPECT_FALSE(Pieces().IsAllCorrect()) << "eleven pieces, whatever their slots";
    // Picks up the missing twelfth piece and moves the other eleven to their own slots.
    Solve();
    EXPECT_EQ(Pieces().PuzzleCount(), AchievementPuzzleManager::TotalPuzzleCount());
    EXPECT_TRUE(Pieces().IsAllCorrect());

    const std::string first = Id(AchievementPuzzleManager::CorrectIndex[0]);
    const std::string second = Id(AchievementPuzzleManager::CorrectIndex[1]);
    // After this call two pieces claim slot 1 for a moment; the next one completes the swap. All
    // twelve are still on the board, so only their places can make the answer false.
    Pieces().SetIndex(first, 1);
    Pieces().SetIndex(second, 0);
    EXPECT_FALSE(Pieces().IsAllCorrect()) << "two pieces swapped";
    Solve();
    // An index of -1 means off the board, the same value a newly found piece has.
    Pieces().SetIndex(first, -1);
    EXPECT_FALSE(Pieces().IsAllCorrect()) << "the first piece off the board sorts first but lies in no slot";
}

TEST_F(Puzzle, APieceIsRecordedOnceAndAnnouncedWithTheCountSoFar) {
    std::vector<std::string> posted;
    Visitor::EventCenter().AddListener(EventConst::PickUpPuzzle,
                                       OrlimGame::EventHandle<OrlimGame::AnyValue>([&posted](OrlimGame::AnyValue id) {
                                           posted.push_back(std::any_cast<std::string>(id));
                                       }));
    Pieces().PickUp(EPuzzlePiece::puzzle_piece_5);
    // The overload taking a name reaches the same record as the one taking the enum value, so this
    // counts as a repeat: an error is logged and no second event is posted.
    Pieces().PickUp("puzzle_piece_5");
    EXPECT_THAT(errors, ElementsAre("碎片已经获取过！"));
    errors.clear();
    EXPECT_THAT(posted, ElementsAre("puzzle_piece_5"));
    const AchievementPuzzleVo* piece = Pieces().GetPuzzle("puzzle_piece_5");
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->index, -1);
    // A new piece gets a position whose x lies from -100 up to but not including 100, so the test
    // checks the range and not a value.
    EXPECT_GE(piece->localPos.x, -100);
    EXPECT_LT(piece->localPos.x, 100);
    // The record is on disk without a call to `SaveNow`. It sits inside the save file as a JSON
    // string, so its quotes carry backslashes, and the raw string has to contain them.
    EXPECT_THAT(Read(DataFile("savedata")),
                testing::HasSubstr(R"(\"puzzle_piece_5\":{\"puzzleID\":\"puzzle_piece_5\")"));

    Pieces().SetPos("puzzle_piece_5", Vec3(7, 8, 0));
    Pieces().SetPos("puzzle_piece_9", Vec3(1, 1, 0));
    EXPECT_FALSE(Pieces().GetPuzzle("puzzle_piece_9")) << "a move of a piece not found records nothing";
    // The move is already in memory but not in the file; `SaveNow` below writes it.
    EXPECT_THAT(Read(DataFile("savedata")), testing::Not(testing::HasSubstr(R"(\"x\":7)")))
        << "a move waits for the next save";
    Pieces().SaveNow();
    EXPECT_THAT(Read(DataFile("savedata")), testing::HasSubstr(R"(\"x\":7)"));
}

TEST_F(Puzzle, CountersReachTheirTargetsAndAContinuousOneStartsAgain) {
    auto& counts = *Achievement_Schedule_SaveData::Shared();
    // Starts at -1 so that the 0 checked next can only have been written by `CheckisFinish`, which
    // fills its out parameter even for an id never counted.
    int schedule = -1;
    EXPECT_FALSE(counts.CheckisFinish("B_8", schedule));
    EXPECT_EQ(schedule, 0) << "never counted";
    std::vector<int> seen;
    for (int tap = 0; tap < 4; ++tap) {
        // With true the counter starts again: three taps reach the target 3, and the fourth gives
        // 0, not 1 or 4.
        counts.AddSchedule("B_8", true);
        counts.CheckisFinish("B_8", schedule);
        seen.push_back(schedule);
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 0)) << "the target of B_8 is 3";
    for (int tap = 0; tap < 3; ++tap) {
        // With false the counter stays where it is once it has reached its target, so P_5 is still
        // finished when asked after the loop.
        counts.AddSchedule("P_5", false);
    }
    EXPECT_TRUE(counts.CheckisFinish("P_5", schedule));
}

TEST_F(Puzzle, MoreThanTenTapsOnBubblesUnlockTheBubbleAchievementOnce) {
    auto& social = OrlimGame::SocialManager::Instance();
    // The event carries the count of taps. Ten is not yet enough, eleven unlocks, and twelve must
    // not unlock a second time.
    Visitor::EventCenter().PostEvent(EventConst::ClickBubble, 10);
    EXPECT_FALSE(social.IsAchievementUnlocked("7"));
    Visitor::EventCenter().PostEvent(EventConst::ClickBubble, 11);
    Visitor::EventCenter().PostEvent(EventConst::ClickBubble, 12);
    EXPECT_TRUE(social.IsAchievementUnlocked("7"));
    EXPECT_EQ(unlocks, 1);
    // The shipped table has no row "7": no pop-up, and the listener says so.
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("has no row in the achievement table")));
    errors.clear();
}

} // namespace

namespace {

/// A counted achievement's object with its three digits, each digit picture told apart.
struct Count : Testing::CollectionFixture {
    // The component under test; its digit renderers and text parent are built by hand in the
    // constructor below.
    Engine::Ref<NeedClickAchievement_ShowText> counter;
    std::vector<std::shared_ptr<Engine::Sprite>> digits;

    Count() {
        auto texture = resources->Load<Engine::Texture>("Art/UI/IconNote");
        for (int digit = 0; digit < 10; ++digit) {
            // All ten sprites show the same texture. They are told apart as objects, which is all
            // `Shown` needs to turn a sprite back into its digit.
            digits.push_back(Engine::Sprite::Whole(texture));
        }
        auto object = app.GetWorld().CreateObject("Counter");
        auto text = app.GetWorld().CreateObject("Text");
        text->SetParent(object, false);
        counter = object->AddComponent<NeedClickAchievement_ShowText>();
        counter->achievementID = "B_8";
        counter->textImage = digits;
        counter->textParent = text;
        // Goes over pointers to the three fields, so each new renderer is stored in the counter
        // itself. The fields are all filled before the first frame runs.
        for (auto* place : {&counter->onesPlace, &counter->tensPlace, &counter->hundredsPlace}) {
            auto digit = app.GetWorld().CreateObject("Digit");
            digit->SetParent(text, false);
            *place = digit->AddComponent<Engine::SpriteRenderer>();
        }
        Frames(1);
    }
    // The position in `digits` is the digit; -1 means the place shows none of these sprites.
    int Shown(const Engine::Ref<Engine::SpriteRenderer>& place) const {
        auto found = std::find(digits.begin(), digits.end(), place->GetSprite());
        return found == digits.end() ? -1 : static_cast<int>(found - digits.begin());
    }
};

TEST_F(Count, TheCountRisesAndFadesAndTheObjectGoesAtItsTarget) {
    counter->schedule = 150;
    counter->ShowClickCount();
    EXPECT_EQ(Shown(counter->hundredsPlace), 1) << "150 shows 100";
    EXPECT_EQ(Shown(counter->tensPlace), 0);
    EXPECT_EQ(Shown(counter->onesPlace), 0);
    // Further clicks are refused while the number rises and fades, and allowed again when that is
    // over.
    EXPECT_FALSE(counter->isCanClick);
    Run(1);
    EXPECT_NEAR(counter->textParent->LocalPosition().y, 2, 0.01);
    EXPECT_EQ(counter->onesPlace->GetColor().a, 0);
    // The counter's own `schedule` of 150 is far above the target of 3, yet the object stays:
    // whether it is finished is decided by the saved record, which has no count for B_8.
    EXPECT_TRUE(counter->isCanClick) << "B_8 was never counted";

    // Now the saved record itself is brought to 3, so when the animation ends the object is
    // switched off instead of becoming clickable again.
    for (int tap = 0; tap < 3; ++tap) {
        Achievement_Schedule_SaveData::Shared()->AddSchedule("B_8", false);
    }
    counter->schedule = 3;
    counter->ShowClickCount();
    EXPECT_EQ(Shown(counter->onesPlace), 3);
    Run(1);
    EXPECT_FALSE(counter->Owner().ActiveSelf()) << "the count reached its target of 3";
}

} // namespace
