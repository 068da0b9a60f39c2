/*
 * Covers the game clock, whose time lives in static state and as JSON text in the current save
 * slot. StartWith prepares a slot and logs in; the tests then change the clock through its
 * setters, swap or empty the store beneath it, and compare both the value read and the text
 * stored. CurrentTime follows the store, whereas the plain getters return what is already held in
 * memory. The last two tests drive a tip listener by event and a tree condition by frames.
 */
#include "game/core/progress/clock/Clock.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/BehaviourTrees.h"
#include "engine/core/Random.h"
#include "engine/resources/DataFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/EventCenter.h"
#include "framework/core/tools/JsonUtil.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/flow/EventConst.h"
#include "game/core/progress/clock/ClockTimeNotifyListener.h"
#include "tests/game/support/GameFixture.h"

using namespace Quarrow;
using OrlimGame::Visitor;

namespace {

// Starts each test from a chosen chapter save. The file must be written before Login, which loads
// it; an empty text writes no file, so the slot begins without a clock.
struct GameClock : Testing::GameFixture {
    /// Logs in on a chapter save that holds `time` as the clock's text, or no clock at all.
    void StartWith(const std::string& time) {
        if (!time.empty()) {
            auto file = Engine::Node::Map();
            file.Set(Clock::_saveKey, Engine::Node::Text(time));
            Write(DataFile("savedata"), OrlimGame::JsonUtil::ToJson(file));
        }
        Login();
    }
    static std::string Stored() { return Saves().Default()->GetString(Clock::_saveKey, ""); }
};

TEST_F(GameClock, SettersWrapAndSaveWhileSetTimeStoresAsGiven) {
    StartWith(R"({"Hour":4,"Minute":30,"Second":0})");
    // The save says 4:30, yet Hour gives 0 because nothing has loaded the clock so far.
    EXPECT_EQ(Clock::Hour(), 0) << "a getter does not load";
    struct Case {
        int hour;
        int stored;
    };
    // Hours are kept from 1 to 12: 13 wraps to 1, -1 to 11, and both 0 and 24 become 12.
    for (const Case& c : {Case{12, 12}, Case{24, 12}, Case{13, 1}, Case{0, 12}, Case{-1, 11}}) {
        Clock::SetHour(c.hour);
        EXPECT_EQ(Clock::Hour(), c.stored) << c.hour;
    }
    Clock::SetMinute(60);
    EXPECT_EQ(Clock::Minute(), 0);
    // Minutes wrap at 60 without a carry: 75 becomes 15, and the hour stored below is still the 11
    // left by the last case.
    Clock::SetMinute(75);
    EXPECT_EQ(Clock::Minute(), 15);
    EXPECT_EQ(Stored(), R"({"Hour":11,"Minute":15,"Second":0})");
    // SetTime skips the wrapping, so 25 and 61 reach the save unchanged.
    Clock::SetTime(25, 61, 7);
    EXPECT_EQ(Stored(), R"({"Hour":25,"Minute":61,"Second":7})");
    EXPECT_EQ(ToString(ClockTime{9, 5, 0}), "09:05:00");
}

TEST_F(GameClock, AFreshSlotOrAnUnreadableTextGetsARandomTimeSavedAtOnce) {
    for (const std::string text : {"", "{not json"}) {
        StartWith(text);
        app.GetRandom().Seed(7);
        // Reading the time is enough to create one: the random time goes into the store within
        // this call, with no setter involved.
        const ClockTime time = Clock::CurrentTime();
        EXPECT_GE(time.Hour, 1) << text;
        EXPECT_LE(time.Hour, 12) << text;
        EXPECT_GE(time.Minute, 0) << text;
        EXPECT_LE(time.Minute, 59) << text;
        EXPECT_EQ(time.Second, 0) << text;
        EXPECT_EQ(Stored(), OrlimGame::JsonUtil::ToJson(time)) << text;
    }
}

TEST_F(GameClock, ASlotLoadedOrDeletedAfterwardsKeepsItsOwnTime) {
    StartWith(R"({"Hour":3,"Minute":12,"Second":0})");
    EXPECT_EQ(Clock::CurrentTime(), (ClockTime{3, 12, 0}));
    // Another chapter's data comes into the store: its own time is read, and the next change is written over it.
    auto other = Engine::Node::Map();
    other.Set(Clock::_saveKey, Engine::Node::Text(R"({"Hour":8,"Minute":40,"Second":0})"));
    Saves().Default()->ForceLoadData(OrlimGame::JsonUtil::ToJson(other));
    EXPECT_EQ(Clock::CurrentTime(), (ClockTime{8, 40, 0}));
    // Only the minute is changed, so the hour 8 in the stored text shows that the setter works on
    // the newly loaded time and not on the old 3:12.
    Clock::SetMinute(41);
    EXPECT_EQ(Stored(), R"({"Hour":8,"Minute":41,"Second":0})");
    // A new game empties the store: the clock starts at a new random time instead of carrying 8:41 over.
    Saves().Default()->DeleteAll();
    app.GetRandom().Seed(3);
    const ClockTime fresh = Clock::CurrentTime();
    EXPECT_EQ(Stored(), OrlimGame::JsonUtil::ToJson(fresh));
    EXPECT_EQ(fresh.Second, 0);
}

TEST_F(GameClock, AWatchedTimeShowsItsTipOncePerSlot) {
    StartWith(R"({"Hour":3,"Minute":12,"Second":0})");
    auto tip = app.GetWorld().CreateObject("Tip", app.GetWorld().CreateScene("Room"));
    auto listener = tip->AddComponent<ClockTimeNotifyListener>();
    // Only the watched time is filled in; the watcher has no clips, which matters for the closing
    // time below.
    listener->watchers.push_back({"", ClockTime{9, 5, 0}, "", 0, {}});
    // Gives the listener a frame to start before the first event is posted.
    Advance(0.1f);
    auto post = [](ClockTime time) {
        Visitor::EventCenter().PostEvent(EventConst::ClockTimeNotify, OrlimGame::AnyValue(time));
    };
    // The save key is built from the time's text, so 10:00:00 would leave its own key if a tip had
    // been shown.
    post({10, 0, 0});
    EXPECT_FALSE(Saves().Default()->HasKey("clock_tip_10:00:00")) << "no watcher watches it";
    post({9, 5, 0});
    EXPECT_EQ(Saves().Default()->GetString("clock_tip_09:05:00", ""), "true");
    // Replaces the stored value with a marker: a second tip would write "true" over it, so an
    // unchanged "shown" proves that none ran.
    Saves().Default()->SetString("clock_tip_09:05:00", "shown");
    post({9, 5, 0});
    EXPECT_EQ(Saves().Default()->GetString("clock_tip_09:05:00", ""), "shown") << "the second time does nothing";
    // Without clips the tip closes as after them: two seconds, then the fade.
    Advance(2.5f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GameClock, TheTreeConditionComparesHourMinuteAndSecond) {
    StartWith(R"({"Hour":3,"Minute":12,"Second":0})");
    auto& trees = app.AddService(std::make_shared<Engine::BehaviourTrees>());
    app.AddFrameStep(Engine::FramePhase::Animate, [&trees] { trees.Tick(); });
    auto room = app.GetWorld().CreateScene("Room");
    // Builds a new tree for each time text, lets one frame tick it and gives the condition's
    // result as the tree's status.
    auto status = [&](const std::string& time) {
        std::string error;
        auto node = Engine::ReadDataText("tree: {Quarrow.Nodes.IsGameClockCorrect: {clockTime: " + time + "}}",
                                         "clock.tree.yaml", error);
        EXPECT_TRUE(node) << error;
        auto tree = app.GetWorld().CreateObject("Owner", room)->AddComponent<Engine::BehaviourTree>();
        tree->SetAsset(Engine::ReadBehaviourTree(*node, app.Types()));
        tree->EnableTree();
        Advance(0.1f);
        return tree->Status();
    };
    EXPECT_EQ(status("{Hour: 3, Minute: 12, Second: 0}"), Engine::TaskStatus::Success);
    // One second off is enough to fail, and so is one minute off in the next check: the match is
    // exact, not "at or after".
    EXPECT_EQ(status("{Hour: 3, Minute: 12, Second: 1}"), Engine::TaskStatus::Failure);
    EXPECT_EQ(status("{Hour: 3, Minute: 13, Second: 0}"), Engine::TaskStatus::Failure);
    EXPECT_TRUE(errors.empty());
}

} // namespace
