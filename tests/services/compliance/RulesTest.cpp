/*
 * Checks which play-time rule a player gets and what follows from it: the label, the counting of
 * seconds, the warnings and the quit. A test prepares the clock, settings, player and holiday
 * answer, starts the system, runs frames and then looks at the top layer, the warning window and
 * AntiSaveDB. The preparation has to come before the start, which already acts on the stored play
 * day and the holiday mode. The plain TEST tables build a new RulesRun for each case, so windows
 * don't carry over.
 */
#include "ComplianceRun.h"
#include "engine/ui/Label.h"
#include "services/compliance/widgets/AntiTimeUI.h"
#include "services/compliance/windows/AddictionWarningWindow.h"

#include <gmock/gmock.h>

namespace ComplianceTesting {
namespace {

using testing::ElementsAre;

/// A run that reads the rules' warning and labels.
struct RulesRun : ComplianceRun {
    /// A registered player born on that day.
    static void BornOn(const std::string& birthday) { AntiSaveDB::SetBirthDay(birthday); }

    /// The warning shown now, or nothing.
    std::optional<WarningType> Warning() {
        if (!IsOpen(AddictionWarningWindow::WINDOW_NAME)) {
            return std::nullopt;
        }
        auto window = AntiGUIControl::GetWindow(AddictionWarningWindow::WINDOW_NAME);
        return dynamic_cast<AddictionWarningWindow&>(*window).CurrentType();
    }
    // Goes through ClickClose, so the effect of the warning follows, such as quitting or opening
    // the registration. Call it only while Warning() has a value, as the window is used without a
    // test.
    void CloseWarning() {
        auto window = AntiGUIControl::GetWindow(AddictionWarningWindow::WINDOW_NAME);
        dynamic_cast<AddictionWarningWindow&>(*window).ClickClose();
    }
    /// The texts of the play-time labels on the top layer.
    std::vector<std::string> TimeLabels() {
        std::vector<std::string> texts;
        for (const auto& child : System().AntiUILayer()->Children()) {
            if (auto label = child->GetComponent<AntiTimeUI>()) {
                texts.push_back(label->contentText->Text());
            }
        }
        return texts;
    }
    // Prepares the answer to the holiday request. The mode is the number that rules list in
    // limitMode; set it before the system starts or restarts.
    void Holiday(int mode) { server.Reply("/holiday", 200, R"({"result":)" + std::to_string(mode) + "}"); }
};

using Rules = RulesRun;

TEST_F(Rules, AnAdultIsAskedOnlyForPrivacyConsent) {
    Open();
    InitWith(General(server.Root(), "[" + DayRule(0, 5400) + "]", R"(,"showPrivacy":true)"));
    BornOn("1990-03-07");
    Start();
    EXPECT_TRUE(System().IsAdult());
    EXPECT_FALSE(System().IsTimeLimit());
    EXPECT_FALSE(System().TimeLimitData()) << "no rule is chosen for an adult";
    EXPECT_THAT(TimeLabels(), testing::IsEmpty());
    ASSERT_EQ(server.Requests().size(), 1u) << "the settings alone: no holiday request";
    EXPECT_TRUE(IsOpen("AntiAddictionPrivacyWindow"));
    // 200 frames of 0.1 s are 20 s, longer than one accounting step, so counted time would show.
    Frames(200, 0.1f);
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 0) << "an adult's time is not counted";
}

TEST_F(Rules, AMinorsLabelCountsGameTimeInStepsOfMoreThanFifteenSeconds) {
    Open();
    InitWith(General(server.Root(), "[" + DayRule(0, 5400) + "]"));
    BornOn("2015-06-15");
    Holiday(0);
    Start();
    ASSERT_TRUE(System().TimeLimitData());
    EXPECT_EQ(System().AllowPlayMinutes(), 90);
    EXPECT_THAT(TimeLabels(), ElementsAre("已玩0分钟/共90分钟"));

    // Steps of 1/16 s add up exactly. From one accounting step, 15.0 s later adds nothing, and the step past it all
    // 15 whole seconds.
    const float step = 0.0625f;
    while (AntiSaveDB::PlaySeconds() == 0) {
        Frames(1, step);
    }
    AntiSaveDB::SetPlaySeconds(0);
    // 240 x 0.0625 = 15.0 s, which isn't yet more than 15. The 15 frames after it bring 15.9375 s.
    Frames(240, step);
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 0);
    Frames(15, step);
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 15) << "15.9375 s count as 15";
    EXPECT_EQ(AntiSaveDB::PlayDay(), "2026-03-11");

    // 1790 s is still minute 29. The step within the next 241 frames adds 15, and 1805 s is 30
    // whole minutes, leaving 90 - 30 = 60.
    AntiSaveDB::SetPlaySeconds(29 * 60 + 50);
    Frames(241, step);
    EXPECT_THAT(TimeLabels(), ElementsAre("已玩30分钟/共90分钟"));
    EXPECT_EQ(System().RemainMinutes(), 60);
}

TEST_F(Rules, ASpentAllowanceEndsPlayAndItsWarningQuits) {
    Open();
    InitWith(General(server.Root(), "[" + DayRule(0, 600) + "]"));
    BornOn("2015-06-15");
    // The play day has to be today, or the start would clear the 590 seconds as those of an older
    // day.
    AntiSaveDB::SetPlayDay("2026-03-11");
    AntiSaveDB::SetPlaySeconds(590);
    Holiday(0);
    Start();
    EXPECT_FALSE(Warning());
    // 17 s of frames hold a step of 15: 590 + 15 = 605, past the allowance of 600.
    Frames(170, 0.1f);
    EXPECT_EQ(Warning(), WarningType::timeEnd);
    EXPECT_TRUE(System().IsTimeEnd());
    EXPECT_THAT(TimeLabels(), ElementsAre("已玩10分钟/共10分钟")) << "the played minutes never pass the allowed";
    const int counted = AntiSaveDB::PlaySeconds();
    Frames(200, 0.1f);
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), counted) << "counting stops at the time end";
    auto window = AntiGUIControl::GetWindow(AddictionWarningWindow::WINDOW_NAME);
    EXPECT_EQ(dynamic_cast<AddictionWarningWindow&>(*window).contentText->Text(), "今天的时间用完了1");
    CloseWarning();
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_TRUE(Logged("关闭游戏"));
}

TEST(RulesTable, OutsideTheAllowedHoursBothEndsIncludedTheGameCloses) {
    struct Case {
        int hour, minute, second;
        bool closed;
    };
    // The hours run from 08:00:00 to 21:00:00 with both ends inside, so 21:00:01 and 07:59:59 are
    // the nearest times that close the game.
    for (const Case& test : {Case{21, 0, 0, false}, Case{21, 0, 1, true}, Case{7, 59, 59, true}, Case{8, 0, 0, false},
                             Case{12, 30, 0, false}}) {
        SCOPED_TRACE(testing::Message() << test.hour << ":" << test.minute << ":" << test.second);
        RulesRun run;
        run.SetNow(2026, 3, 11, test.hour, test.minute, test.second);
        run.Open();
        run.InitWith(General(run.server.Root(), "[" + DayRule(0, 5400) + "]"));
        run.BornOn("2015-06-15");
        run.Holiday(0);
        run.Start();
        EXPECT_EQ(run.Warning() == WarningType::limitTime, test.closed);
        EXPECT_EQ(run.System().IsInLimitTime(), test.closed);
        if (test.closed) {
            run.CloseWarning();
            EXPECT_TRUE(run.app.QuitRequested());
        }
    }
}

TEST_F(Rules, AGuestCountsApartIsNeverHeldToTheHoursAndKeepsItsSecondsOverANewDay) {
    SetNow(2026, 3, 11, 23, 0, 0);
    Open();
    InitWith(General(server.Root(), "[" + DayRule(0, 5400) + "]"));
    AntiSaveDB::SetIsGuest(true);
    AntiSaveDB::SetGuestPlaySeconds(100);
    AntiSaveDB::SetPlayDay("2026-03-10");
    Holiday(0);
    Start();
    EXPECT_FALSE(Warning()) << "a guest has no allowed hours";
    Frames(170, 0.1f);
    // 100 + 15: a guest's seconds go on although the stored play day was yesterday, where a
    // registered player's would start again from 0.
    EXPECT_EQ(AntiSaveDB::GuestPlaySeconds(), 115);
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 0);
    EXPECT_EQ(AntiSaveDB::PlayDay(), "2026-03-11");
}

TEST(RulesTable, TheHolidayModeAndTheWeekdayPickTheRule) {
    // Wednesday 11 March 2026 is weekday 3.
    const std::string weekRules =
        R"({"limitMode":[2],"limitCondition":1,"weekLimitData":{"weekDataList":[)"
        R"({"week":[0,6],"setting":{"isLimitAccumulative":true,"limitAccumulativeValue":60}},)"
        R"({"week":[1,3],"setting":{"isLimitAccumulative":true,"limitAccumulativeValue":120}}]}})";
    const std::string weekendOnly =
        R"({"limitMode":[2],"limitCondition":1,"weekLimitData":{"weekDataList":[)"
        R"({"week":[0,6],"setting":{"isLimitAccumulative":true,"limitAccumulativeValue":60}}]}})";
    struct Case {
        std::string rules;
        int mode;
        int allowance; // -1: no rule
    };
    // DayRule's first argument is the mode it serves, so with mode 2 the rule for 0 is passed
    // over. In the third row both rules list mode 2, and Wednesday is in [1,3], so the week rule
    // standing first gives 120 and not 900. In the fourth the week rule knows only days 0 and 6,
    // and the choice falls to the day rule's 900. A limitCondition of 7 or an empty list leaves no
    // rule.
    const std::vector<Case> cases = {
        {"[" + DayRule(0, 5400) + "," + DayRule(2, 10800) + "]", 2, 10800},
        {"[" + DayRule(0, 5400) + "," + DayRule(2, 10800) + "]", 0, 5400},
        {"[" + weekRules + "," + DayRule(2, 900) + "]", 2, 120},
        {"[" + weekendOnly + "," + DayRule(2, 900) + "]", 2, 900},
        {R"([{"limitMode":[2],"limitCondition":7}])", 2, -1},
        {"[]", 0, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.rules + " mode " + std::to_string(test.mode));
        RulesRun run;
        run.Open();
        run.InitWith(General(run.server.Root(), test.rules));
        run.BornOn("2015-06-15");
        run.Holiday(test.mode);
        run.Start();
        if (test.allowance < 0) {
            EXPECT_FALSE(run.System().TimeLimitData());
            // A minor without a rule isn't left to play without limits: this warning opens, and
            // closing it quits.
            EXPECT_EQ(run.Warning(), WarningType::noData);
            run.CloseWarning();
            EXPECT_TRUE(run.app.QuitRequested());
        } else {
            ASSERT_TRUE(run.System().TimeLimitData());
            EXPECT_EQ(run.System().AllowPlaySeconds(), test.allowance);
            EXPECT_TRUE(run.Logged("holidayMode:" + std::to_string(test.mode)));
        }
    }
}

TEST_F(Rules, ANewDayIsTakenBeforeTheLabelShowsItsMinutes) {
    Open();
    InitWith(General(server.Root(), "[" + DayRule(0, 5400) + "]"));
    BornOn("2015-06-15");
    // The same day of an earlier month is another day.
    AntiSaveDB::SetPlayDay("2026-02-11");
    // 3000 s are 50 minutes, which the label would show if days were compared by their number in
    // the month, 11 in both.
    AntiSaveDB::SetPlaySeconds(3000);
    Holiday(0);
    Start();
    EXPECT_THAT(TimeLabels(), ElementsAre("已玩0分钟/共90分钟")) << "not yesterday's 50 minutes";
    EXPECT_EQ(AntiSaveDB::PlayDay(), "2026-03-11");
    EXPECT_TRUE(Logged("保存游玩天数：2026-03-11"));

    // Past midnight the first step starts the new day with the whole last interval.
    SetNow(2026, 3, 12, 0, 0, 5);
    AntiSaveDB::SetPlaySeconds(4000);
    Frames(170, 0.1f);
    EXPECT_EQ(AntiSaveDB::PlayDay(), "2026-03-12");
    // The old 4000 are cleared first and the interval is added after. The other order would give
    // 0, and no clearing 4015.
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 15);
}

TEST_F(Rules, AnUnregisteredMinorIsWarnedThenRegisteredThenHeldToTheRule) {
    Open();
    InitWith(General(server.Root(), "[" + DayRule(0, 5400) + "]"));
    Holiday(0);
    Start();
    EXPECT_EQ(Warning(), WarningType::warning);
    EXPECT_EQ(AntiGUIControl::GetWindow(AddictionWarningWindow::WINDOW_NAME)
                  ->Owner()
                  .GetComponent<AddictionWarningWindow>()
                  ->contentText->Text(),
              "未成年人每天一个半小时；未成年人充值受限");
    // Closing this warning leads on to the registration, while those for spent time and closed
    // hours quit the game.
    CloseWarning();
    EXPECT_TRUE(IsOpen("AntiAddictionRegister"));
    EXPECT_FALSE(app.QuitRequested());

    System().Internal_RegisterSuccess("110101201506150021");
    EXPECT_EQ(AntiSaveDB::BirthDay(), "2015-06-15");
    EXPECT_EQ(Warning(), WarningType::underAgeWarning);
    CloseWarning();
    // No label yet: the rule is applied after a delay, which the 62 frames below cover.
    EXPECT_THAT(TimeLabels(), testing::IsEmpty());
    Frames(62);
    EXPECT_THAT(TimeLabels(), ElementsAre("已玩0分钟/共90分钟")) << "the rule state a second after warning 3";
}

TEST_F(Rules, AnAuditedGameOpensTheRegistrationAtOnce) {
    Open("isApplyAuditMode: true\n");
    InitWith(General(server.Root(), "[" + DayRule(0, 5400) + "]"));
    Holiday(0);
    Start();
    EXPECT_FALSE(Warning());
    EXPECT_TRUE(IsOpen("AntiAddictionRegister"));
}

TEST_F(Rules, StoppingTheHourTestLastsUntilARestartAndARuleWithoutHoursStaysWithout) {
    SetNow(2026, 3, 11, 22, 0, 0);
    Open();
    InitWith(General(server.Root(), "[" + DayRule(0, 5400) + "," + DayRule(1, 5400, "{}", "{}", false) + "]"));
    BornOn("2015-06-15");
    Holiday(0);
    System().StartSystem("");
    Frames(61);
    RunUntil([&] { return Warning().has_value(); });
    CloseWarning();
    System().StopLimitTimePeriod();
    // The clock still says 22:00, outside the hours, so false here comes from the stop and not
    // from the time.
    EXPECT_FALSE(System().CheckTimeLimitQuantum());
    System().RestartSystem();
    RunUntil([&] { return Warning().has_value(); });
    EXPECT_EQ(Warning(), WarningType::limitTime) << "a restart restores the hours";
    CloseWarning();

    // Mode 1's rule has no hours; restarting with it chosen must not give it the empty span 00:00:00 to 00:00:00.
    Holiday(1);
    // The first pass changes to the rule of mode 1, and the second restarts with that rule already
    // chosen. At 22:00 an empty span of hours would open the warning.
    for (int restart = 0; restart < 2; ++restart) {
        // Counted before the restart, so that the wait ends with this restart's own answer and not
        // an earlier one.
        const size_t answered = HolidayReplies();
        System().RestartSystem();
        RunUntil([&] { return HolidayReplies() > answered; });
        Frames(3);
        EXPECT_FALSE(Warning());
    }
    EXPECT_FALSE(System().TimeLimitData()->isLimitTimePeriod);
}

} // namespace
} // namespace ComplianceTesting
