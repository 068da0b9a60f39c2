/*
 * Tests the sample board, which shows a player's limits and takes payments, and the component that
 * copies settings to the clipboard as JSON. Every test calls Open first, since it makes the
 * services and the scene the objects live in. The board tests then load settings through InitWith,
 * with the payment limits passed to General as extra members, and store a birthday that decides
 * which limits apply.
 */
#include "ComplianceRun.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "services/compliance/requests/AntiJson.h"
#include "services/compliance/samples/ComplianceExamples.h"

#include <gmock/gmock.h>

namespace ComplianceTesting {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Ages 8 to 16 may pay 50 yuan at a time and 200.5 a day.
const std::string paySetting = R"(,"paySetting":{"limitSettings":[{"minAge":8,"maxAge":16,"payDatas":{"datas":[)"
                               R"({"payLimitType":0,"limitValue":5000},{"payLimitType":1,"limitValue":20050}]}}]})";

struct ExamplesRun : ComplianceRun {
    // Gives the board the label it writes to and the field it reads the amount from; both have to
    // be set before a click.
    Engine::Ref<AntiAdictionExample> Board() {
        auto board = app.GetWorld().CreateObject("Board")->AddComponent<AntiAdictionExample>();
        board->playerInfoText = app.GetWorld().CreateObject("Info")->AddComponent<Engine::Label>();
        board->payAmountText = app.GetWorld().CreateObject("Amount")->AddComponent<Engine::TextField>();
        return board;
    }
};

using Examples = ExamplesRun;

TEST_F(Examples, TheBoardShowsTheStateOfEachKindOfPlayer) {
    Open();
    EXPECT_EQ(AntiAdictionExample::PlayerInfo(), "尚未获取到AntiSettingData数据");
    server.Reply("/holiday", 200, R"({"result":0})");
    // The allowance of 5400 seconds is shown as 90 minutes. The run's clock stands at 10:00,
    // between 8:00 and 21:30, so the board reports no curfew. It also stands in March, before the
    // June birthday, so 2026 less 2015 makes 10 years and not 11.
    InitWith(General(server.Root(), "[" + DayRule(0, 5400, R"({"hour":8})", R"({"hour":21,"minute":30})") + "]",
                     paySetting));
    struct Case {
        const char* birthday;
        std::vector<std::string> shown, notShown;
    };
    const std::vector<Case> cases = {
        {"2015-06-15",
         {"防沉迷系统是否初始化：True\n\n当前是否实名制：True\n\n当前是否游客模式：False\n\n"
          "当前年龄是10周岁  是否是成年人：False\n\n当前是否是法定节假日：False\n\n当前是否是宵禁时间：False",
          "今日剩余可游玩时间：0分/90分", "今日可游玩时间段：8:0:0 / 21:30:0分", "单次消费限制：50元",
          "每日消费限制（可消费/总限额）：200.5元 / 200.5元"},
         {"每周消费限制", "今天不可游玩"}},
        {"1990-03-07", {"当前实名身份为成年人"}, {"今日剩余可游玩时间", "消费限制"}},
    };
    for (const Case& c : cases) {
        AntiSaveDB::SetBirthDay(c.birthday);
        // The birthday is stored before this call because Start waits for a holiday reply only
        // when the player is not an adult.
        Start();
        for (const std::string& text : c.shown) {
            EXPECT_THAT(AntiAdictionExample::PlayerInfo(), HasSubstr(text)) << c.birthday;
        }
        for (const std::string& text : c.notShown) {
            EXPECT_THAT(AntiAdictionExample::PlayerInfo(), Not(HasSubstr(text))) << c.birthday;
        }
    }

    // A weekday that no rule serves.
    AntiSaveDB::SetBirthDay("2015-06-15");
    // The settings hold a single rule, for mode 0, so mode 2 finds none.
    System().CheckTimeLimit(2);
    EXPECT_THAT(AntiAdictionExample::PlayerInfo(), HasSubstr("今天不可游玩"));
}

TEST_F(Examples, PayingReadsWholeFenAndSwitchingAccountsSwitchesTheStore) {
    Open();
    InitWith(General(server.Root(), "[]", paySetting));
    AntiSaveDB::SetBirthDay("2015-06-15");
    auto board = Board();
    // The second number is the day's running total in fen. 1200 is taken; 12.5, abc and -500 are
    // not whole positive amounts, and 5001 is one above the limit for a single payment, so the
    // total stays at 1200 until 300 makes it 1500.
    for (const auto& [typed, day] : {std::pair{"1200", 1200}, std::pair{"12.5", 1200}, std::pair{"abc", 1200},
                                     std::pair{"-500", 1200}, std::pair{"5001", 1200}, std::pair{"300", 1500}}) {
        board->payAmountText->SetText(typed);
        board->ClickPay();
        EXPECT_EQ(AntiSaveDB::PayAmount_Day(), day) << typed;
    }
    // 20050 less 1500 leaves 18550 fen, which is 185.5 yuan.
    EXPECT_THAT(board->playerInfoText->Text(), HasSubstr("每日消费限制（可消费/总限额）：185.5元 / 200.5元"));

    board->LoginA();
    EXPECT_EQ(AntiSaveDB::PayAmount_Day(), 0) << "user1's store is a store of its own";
    EXPECT_EQ(AntiSaveSystem::SaveFile()->Account(), "user1");
    board->LoginB();
    EXPECT_EQ(AntiSaveSystem::SaveFile()->Account(), "user2");
    // Initialising again leaves user2 and finds the 1500 paid before the switches, so logging in
    // to other accounts did not clear it.
    board->ClickInitSystem();
    EXPECT_EQ(AntiSaveSystem::SaveFile()->Account(), "");
    EXPECT_EQ(AntiSaveDB::PayAmount_Day(), 1500);
    board->ClickClean();
    EXPECT_EQ(AntiSaveDB::PayAmount_Day(), 0);
}

TEST_F(Examples, SettingsWrittenInTheSceneGoToTheClipboardAsTheServiceSendsThem) {
    Open();
    auto writer = app.GetWorld().CreateObject("Writer")->AddComponent<Anti2Json>();
    writer->projectSettingData.aboveAge = 2;
    writer->generalSettingData.noDataText = "今天不能玩";
    writer->CopySettingData();
    ASSERT_TRUE(Logged("已将数据复制到剪贴板"));
    std::string reason;
    // Reading the text back into the settings type shows that the copy has the form the module
    // itself parses.
    auto copied = AntiJson::FromJson<AntiSettingJsonData>(window->ClipboardText(), reason);
    ASSERT_TRUE(copied) << reason;
    EXPECT_EQ(copied->projectSettingData.aboveAge, 2);
    EXPECT_EQ(copied->generalSettingData.noDataText, "今天不能玩");
    // This copies the project part alone, so its members stand at the outermost level.
    writer->CopyProjectSettingData();
    EXPECT_THAT(window->ClipboardText(), testing::StartsWith(R"({"aboveAge":2,)"));
}

} // namespace
} // namespace ComplianceTesting
