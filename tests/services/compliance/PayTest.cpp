/*
 * Checks the spending limits of minors: whether a payment may go ahead, which warning a refusal
 * shows, and how recorded amounts add up and roll over with the calendar. The tests store a
 * birthday and totals through AntiSaveDB, ask System() for a decision, then read the store or the
 * open warning window. Checking and recording are separate steps. SetUpPay comes first in each
 * test, since the limits are in the settings it loads. Amounts are in hundredths of a yuan, so 50
 * yuan is 5000.
 */
#include "ComplianceRun.h"
#include "engine/ui/Label.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/windows/AddictionWarningWindow.h"

#include <gmock/gmock.h>

namespace ComplianceTesting {
namespace {

/// Ages 8 to 16: 50 yuan a payment, 200 a day, 300 a week, 400 a month, 1000 a year, 2000 for ever; 16 to 18: 0 a
/// payment; nothing for others.
const std::string paySetting =
    R"(,"paySetting":{"limitSettings":[)"
    R"({"minAge":8,"maxAge":16,"payDatas":{"datas":[{"payLimitType":0,"limitValue":5000},)"
    R"({"payLimitType":1,"limitValue":20000},{"payLimitType":2,"limitValue":30000},)"
    R"({"payLimitType":3,"limitValue":40000},{"payLimitType":4,"limitValue":100000},)"
    R"({"payLimitType":5,"limitValue":200000}]}},)"
    R"({"minAge":16,"maxAge":18,"payDatas":{"datas":[{"payLimitType":0,"limitValue":0}]}}]})";

struct PayRun : ComplianceRun {
    void SetUpPay() {
        Open();
        InitWith(General(server.Root(), "[]", paySetting));
    }
    // Reads the type from the window that is open now, so a warning left from an earlier check
    // would be reported again. Call CloseWarning between checks.
    std::optional<WarningType> Warning() {
        if (!IsOpen(AddictionWarningWindow::WINDOW_NAME)) {
            return std::nullopt;
        }
        return AntiGUIControl::GetWindow(AddictionWarningWindow::WINDOW_NAME)
            ->Owner()
            .GetComponent<AddictionWarningWindow>()
            ->CurrentType();
    }
    // Closes the window directly rather than through its button, and does nothing if no warning is
    // open, so the table loop can call it after accepted payments too.
    void CloseWarning() {
        if (Warning()) {
            AntiGUIControl::CloseWindow(AddictionWarningWindow::WINDOW_NAME);
        }
    }
};

using Pay = PayRun;

TEST_F(Pay, EachLimitRefusesWithItsWarningInTheOrderOfThePeriods) {
    SetUpPay();
    AntiSaveDB::SetBirthDay("2015-06-15"); // 10 years old on 11 March 2026
    struct Case {
        const char* what;
        int day, week, month, year, ever;
        int amount;
        std::optional<WarningType> refused;
    };
    // The five numbers are what was spent before, for day, week, month, year and ever. A payment
    // is refused when total plus amount is above the limit: 15000 + 5000 = 20000 passes for the
    // day, 15001 + 5000 = 20001 doesn't. In the second row 5001 breaks the single limit and 19999
    // + 5001 = 25000 the day limit; the single limit gives the warning.
    const std::vector<Case> cases = {
        {"within every limit", 0, 0, 0, 0, 0, 5000, std::nullopt},
        {"one payment too large, before any period", 19999, 0, 0, 0, 0, 5001, WarningType::limitPayOnce},
        {"the day's total exactly reached", 15000, 0, 0, 0, 0, 5000, std::nullopt},
        {"the day's total passed by one", 15001, 0, 0, 0, 0, 5000, WarningType::limitPayDay},
        {"a day total of 3000 less than the day limit", 17000, 0, 0, 0, 0, 3000, std::nullopt},
        {"the day", 17001, 0, 0, 0, 0, 3000, WarningType::limitPayDay},
        {"the week", 0, 27001, 0, 0, 0, 3000, WarningType::limitPayWeek},
        {"the month", 0, 0, 37001, 0, 0, 3000, WarningType::limitPayMonth},
        {"the year", 0, 0, 0, 97001, 0, 3000, WarningType::limitPayYear},
        {"for ever", 0, 0, 0, 0, 197001, 3000, WarningType::limitPayPermanent},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        AntiSaveDB::SetPayAmount_Day(test.day);
        AntiSaveDB::SetPayAmount_Week(test.week);
        AntiSaveDB::SetPayAmount_Month(test.month);
        AntiSaveDB::SetPayAmount_Year(test.year);
        AntiSaveDB::SetPayAmount_Permanent(test.ever);
        EXPECT_EQ(System().CheckPayAvailable(test.amount), !test.refused);
        EXPECT_EQ(Warning(), test.refused);
        if (test.refused) {
            auto window = AntiGUIControl::GetWindow(AddictionWarningWindow::WINDOW_NAME);
            EXPECT_EQ(window->Owner().GetComponent<AddictionWarningWindow>()->contentText->Text(), "未成年人充值受限");
        }
        CloseWarning();
        EXPECT_FALSE(app.QuitRequested()) << "a spending warning closes without an effect";
    }
    // A single payment has no running total, so its remainder is the whole 5000, although the last
    // case left 197001 of 200000 spent for ever, and PayAmount gives -1 for it.
    EXPECT_EQ(System().RemainPayAmount(PayLimitType::Once), 5000);
    AntiSaveDB::SetPayAmount_Day(15000);
    EXPECT_EQ(System().RemainPayAmount(PayLimitType::Day), 5000);
    // Spending beyond the limit leaves 0, not 20000 - 25000 = -5000.
    AntiSaveDB::SetPayAmount_Day(25000);
    EXPECT_EQ(System().RemainPayAmount(PayLimitType::Day), 0);
    EXPECT_EQ(System().PayAmount(PayLimitType::Once), -1);
}

TEST_F(Pay, AgeBandsAdultsGuestsAndTheUnregistered) {
    SetUpPay();
    // 16 years old: a limit of 0 refuses every positive amount.
    AntiSaveDB::SetBirthDay("2010-01-01");
    // Both bands name 16 as a bound. The first would allow an amount of 1, so this refusal shows
    // that maxAge is exclusive and minAge inclusive.
    EXPECT_FALSE(System().CheckPayAvailable(1));
    EXPECT_EQ(Warning(), WarningType::limitPayOnce);
    CloseWarning();
    EXPECT_TRUE(System().CheckPayAvailable(0));

    // 5 years old: outside every band, no limits.
    AntiSaveDB::SetBirthDay("2021-01-01");
    EXPECT_TRUE(System().CheckPayAvailable(1000000));
    EXPECT_EQ(System().CurrentLimitPayAmount(PayLimitType::Day), -1);

    // An adult pays anything, and nothing is recorded.
    AntiSaveDB::SetBirthDay("1990-03-07");
    EXPECT_TRUE(System().CheckPayAvailable(1000000));
    System().RecordPayAmount(1000000);
    EXPECT_EQ(AntiSaveDB::PayAmount_Permanent(), 0);

    // Guests and the unregistered are refused without a word.
    AntiSaveDB::SetBirthDay("");
    EXPECT_FALSE(System().CheckPayAvailable(100));
    AntiSaveDB::SetIsGuest(true);
    EXPECT_FALSE(System().CheckPayAvailable(100));
    EXPECT_FALSE(Warning());
}

TEST_F(Pay, RecordingAddsToEveryTotal) {
    SetUpPay();
    AntiSaveDB::SetBirthDay("2015-06-15");
    // Recording doesn't need a check before it, and each call adds to all five totals: 1500 + 500
    // = 2000.
    System().RecordPayAmount(1500);
    System().RecordPayAmount(500);
    for (PayLimitType period :
         {PayLimitType::Day, PayLimitType::Week, PayLimitType::Month, PayLimitType::Year, PayLimitType::Permanent}) {
        EXPECT_EQ(System().PayAmount(period), 2000);
    }
    EXPECT_TRUE(Logged("当日充值金额：2000"));
    EXPECT_TRUE(Logged("永久充值金额：2000"));
}

TEST_F(Pay, TheTotalsRollOverWithTheCalendarAndTheWeekStartsOnSunday) {
    SetUpPay();
    AntiSaveDB::SetBirthDay("2015-06-15");
    // The date check must come before the recording. The other way round, the amount would join
    // the old totals and be cleared with them.
    auto record = [&](int amount) {
        System().CheckPayDate();
        System().RecordPayAmount(amount);
    };
    auto totals = [] {
        return std::vector<int>{AntiSaveDB::PayAmount_Day(), AntiSaveDB::PayAmount_Week(),
                                AntiSaveDB::PayAmount_Month(), AntiSaveDB::PayAmount_Year(),
                                AntiSaveDB::PayAmount_Permanent()};
    };
    using testing::ElementsAre;

    SetNow(2026, 3, 11, 10, 0, 0); // a Wednesday
    record(100);
    EXPECT_EQ(AntiSaveDB::PayWeek(), 3) << "the weekday of the totals is written";
    System().CheckPayDate();
    EXPECT_THAT(totals(), ElementsAre(100, 100, 100, 100, 100)) << "a second step of the same day clears nothing";

    SetNow(2026, 3, 14, 10, 0, 0); // Saturday of the same week
    record(10);
    EXPECT_THAT(totals(), ElementsAre(10, 110, 110, 110, 110));

    SetNow(2026, 3, 15, 9, 0, 0); // Sunday: a new week
    record(1);
    EXPECT_THAT(totals(), ElementsAre(1, 1, 111, 111, 111));
    EXPECT_EQ(AntiSaveDB::PayWeek(), 0);

    SetNow(2026, 3, 16, 9, 0, 0); // Monday: the same week still
    record(2);
    EXPECT_THAT(totals(), ElementsAre(2, 3, 113, 113, 113));

    // The last check was on a Monday too, so the stored weekday alone can't tell the weeks apart;
    // the week's total of 3 must still be cleared.
    SetNow(2026, 3, 30, 9, 0, 0); // two weeks on, on a Monday again
    System().CheckPayDate();
    EXPECT_THAT(totals(), ElementsAre(0, 0, 113, 113, 113));

    // The day and week totals were already 0, so the month shows the change: it drops from 113 to
    // 5 while the year goes on to 118.
    SetNow(2026, 4, 30, 9, 0, 0); // a new month on the same day of the week's place
    record(5);
    EXPECT_THAT(totals(), ElementsAre(5, 5, 5, 118, 118));

    SetNow(2027, 1, 1, 9, 0, 0);
    System().CheckPayDate();
    EXPECT_THAT(totals(), ElementsAre(0, 0, 0, 0, 118));

    // The accounting step rolls the totals over too.
    AntiSaveDB::SetBirthDay("1990-03-07");
    SetNow(2027, 1, 2, 9, 0, 0);
    System().CheckPayDate();
    EXPECT_THAT(totals(), ElementsAre(0, 0, 0, 0, 118)) << "nothing for an adult";
    // The totals were 0 before this step anyway. The stored day is what shows that an adult is
    // skipped: it stays 1 instead of becoming 2.
    EXPECT_EQ(AntiSaveDB::PayDay(), 1);
}

TEST_F(Pay, TheDeveloperPaymentsCheckThenRecord) {
    SetUpPay();
    AntiSaveDB::SetBirthDay("2015-06-15");
    auto setting = AntiSetting::Instance();
    setting->TestPay10();
    setting->TestPay50();
    setting->TestPay60();
    // 10 and 50 yuan are recorded as 1000 + 5000 = 6000. The refused 60 yuan is not, or the total
    // would be 12000.
    EXPECT_EQ(AntiSaveDB::PayAmount_Day(), 6000) << "60 yuan is more than one payment may be";
    EXPECT_EQ(Warning(), WarningType::limitPayOnce);
    CloseWarning();
    setting->CleanPayInfo();
    EXPECT_EQ(AntiSaveDB::PayAmount_Permanent(), 0);
}

} // namespace
} // namespace ComplianceTesting
