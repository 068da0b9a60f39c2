/*
 * Turns the hands of a wall clock and checks the game time they set, save and announce. The
 * fixture links clock, hands and notifier while the panel is still closed; StartAt then writes a
 * time into the save and opens the panel, as the clock reads its time on starting. Tests move a
 * hand with SetTime and let Wait run the notifier, whose results gather in `unlocked` and
 * `notified`. One template serves both kinds of clock.
 */
#include "TapFixture.h"
#include "framework/data/achievements/SocialManager.h"
#include "game/content/minigames/clocks/B1Clock.h"
#include "game/content/minigames/clocks/B1ClockNotifier.h"
#include "game/core/progress/clock/Clock.h"

using namespace Quarrow;
using Engine::Ref;
using Engine::SceneObject;
using testing::ElementsAre;

namespace {

// A wall clock with an hour and a minute hand, watching 4:30 (which unlocks a flag) and 6:00.
template <typename ClockType>
struct WallClock : Testing::TapGames {
    // Members are built in the order they are declared, and this order matters: the clock needs
    // the panel, and Hand uses both the panel and the clock.
    Ref<SceneObject> panel = Panel();
    Ref<ClockType> clock = Object("Clock", {}, panel)->template AddComponent<ClockType>();
    Ref<ClockPointerControl> hour = Hand(B1Clock::EClockPointerType::Hour);
    Ref<ClockPointerControl> minute = Hand(B1Clock::EClockPointerType::Minute);
    Ref<B1ClockNotifier> notifier = Object("Notifier", {}, panel)->template AddComponent<B1ClockNotifier>();
    std::vector<ClockTime> notified;

    WallClock() {
        clock->hourControl = hour;
        clock->minuteControl = minute;
        clock->notifier = notifier;
        notifier->timeWatchers = {{"", true, "P2_1_AdjustTime", {4, 30, 0}, false},
                                  {"", false, "None", {6, 0, 0}, false}};
    }
    Ref<ClockPointerControl> Hand(B1Clock::EClockPointerType type) {
        auto hand = Object("Hand", {}, panel)->template AddComponent<ClockPointerControl>();
        hand->pointerType = type;
        hand->clock = clock;
        return hand;
    }
    /// Starts on a save whose clock shows `time`.
    void StartAt(const std::string& time) {
        // Start comes first because it sets up the save that the time is written to. The listener
        // is added before the panel opens, so that no notice is missed.
        Start();
        Saves().Default()->SetString(Clock::_saveKey, time);
        OrlimGame::Visitor::EventCenter().AddListener(
            EventConst::ClockTimeNotify, OrlimGame::EventHandle<OrlimGame::AnyValue>([this](OrlimGame::AnyValue value) {
                // any_cast throws if the event carries another type, so this checks the payload's
                // type as well.
                notified.push_back(std::any_cast<ClockTime>(value));
            }));
        Open(panel);
    }
};

using TowerClock = WallClock<B1Clock>;
using RoomClock = WallClock<P2_1_Clock>;

TEST_F(TowerClock, ItShowsTheSavedTimeWithoutOverwritingIt) {
    // Nothing loaded the clock before the clock's first frame.
    Write(DataFile("savedata"), R"({"MiniGameClockTime":"{\"Hour\":4,\"Minute\":20,\"Second\":0}"})");
    Login();
    Saves().Default()->RegisterSubData(MiniGameSaveData::Shared());
    Open(panel);
    EXPECT_EQ(Clock::CurrentTime(), (ClockTime{4, 20, 0}));
    EXPECT_EQ(minute->Time(), 20);
    // The hour hand counts 30 to the hour and 1 to two minutes: 4:20 is 4 * 30 + 20 / 2 = 130.
    EXPECT_EQ(hour->Time(), 130);
    // Each minute is 6 degrees and clockwise is negative, so minute 20 stands at -120.
    EXPECT_FLOAT_EQ(minute->Owner().LocalEulerAngles().z, -120.0f);
}

TEST_F(TowerClock, TheMinuteHandPassingTwelveMovesTheHourAndTheHourHandSetsTheMinute) {
    StartAt(R"({"Hour":12,"Minute":50,"Second":0})");
    // From 50 to 5 is taken as 15 minutes forwards, not 45 back, so the hour goes from 12 to 1.
    // The return to 50 crosses 12 the other way and takes the hour back.
    clock->SetTime(B1Clock::EClockPointerType::Minute, 5);
    EXPECT_EQ(Clock::CurrentTime(), (ClockTime{1, 5, 0})) << "forwards past 12";
    clock->SetTime(B1Clock::EClockPointerType::Minute, 50);
    EXPECT_EQ(Clock::CurrentTime(), (ClockTime{12, 50, 0})) << "and back";
    // 95 is three whole hours of 30 with 5 left over, and each unit is two minutes: 3:10.
    clock->SetTime(B1Clock::EClockPointerType::Hour, 95);
    EXPECT_EQ(Clock::CurrentTime(), (ClockTime{3, 10, 0}));
    EXPECT_EQ(hour->Time(), 95);
    clock->SetTime(B1Clock::EClockPointerType::Second, 30);
    EXPECT_EQ(Clock::CurrentTime(), (ClockTime{3, 10, 0})) << "the second hand sets nothing";
}

TEST_F(TowerClock, AWatchedTimeHeldForASecondActsOnceAndAgainAfterAMove) {
    StartAt(R"({"Hour":4,"Minute":30,"Second":0})");
    // 0.9 seconds is just short of the one second hold; the next 0.3 takes it past.
    Wait(0.9f);
    EXPECT_TRUE(notified.empty());
    Wait(0.3f);
    EXPECT_THAT(unlocked, ElementsAre("P2_1_AdjustTime"));
    ASSERT_EQ(notified.size(), 1u);
    Wait(2);
    EXPECT_EQ(notified.size(), 1u) << "quiet until the next change";
    // Away and back with no time passing between: the change itself is enough to make the watcher
    // act again.
    clock->SetTime(B1Clock::EClockPointerType::Minute, 31);
    clock->SetTime(B1Clock::EClockPointerType::Minute, 30);
    Wait(1.2f);
    EXPECT_EQ(notified.size(), 2u) << "a set flag still posts, but unlocks nothing more";
    EXPECT_THAT(unlocked, ElementsAre("P2_1_AdjustTime"));
}

TEST_F(TowerClock, TheThirdWatchedTimeAndBothDoorsGrantTheTowersAchievements) {
    // Replaced before the panel opens. The order counts, since the first achievement checked below
    // belongs to the third entry, index 2.
    notifier->timeWatchers = {{"", true, "B1_dorrGame_L", {9, 0, 0}, false},
                              {"", true, "B1_dorrGame_R", {3, 0, 0}, false},
                              {"", true, "B1_promTime", {12, 0, 0}, false}};
    StartAt(R"({"Hour":12,"Minute":0,"Second":0})");
    auto& social = OrlimGame::Visitor::Social();
    Wait(1.2f);
    EXPECT_TRUE(social.IsAchievementUnlocked("B_4")) << "watcher 2 matched";
    EXPECT_FALSE(social.IsAchievementUnlocked("B_3"));
    // 270 is nine hours of 30, so 9:00, the left door's time; 90 further down is 3:00, the right
    // door's.
    clock->SetTime(B1Clock::EClockPointerType::Hour, 270);
    Wait(1.2f);
    EXPECT_FALSE(social.IsAchievementUnlocked("B_3")) << "one door is open";
    clock->SetTime(B1Clock::EClockPointerType::Hour, 90);
    Wait(1.2f);
    EXPECT_THAT(unlocked, ElementsAre("B1_promTime", "B1_dorrGame_L", "B1_dorrGame_R"));
    EXPECT_TRUE(social.IsAchievementUnlocked("B_3")) << "the match that opens the second door grants it";
}

// Unlike the tower's clock, which keeps the saved time, this one replaces 9:40 and writes its own
// time to the save.
TEST_F(RoomClock, ItSetsTheGameClockToThreeTwelveWheneverItStarts) {
    StartAt(R"({"Hour":9,"Minute":40,"Second":0})");
    EXPECT_EQ(Clock::CurrentTime(), (ClockTime{3, 12, 0}));
    EXPECT_EQ(Saves().Default()->GetString(Clock::_saveKey, ""), R"({"Hour":3,"Minute":12,"Second":0})");
}

} // namespace
