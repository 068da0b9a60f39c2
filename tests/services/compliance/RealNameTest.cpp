/*
 * Checks real-name registration, from the form of an identity number up to the window that sends
 * it. The first tests call AntiUtil directly; the next derives registration and age from the
 * stored birthday. The window tests fill in the fields, press confirm and run frames until the
 * server's prepared answer either stores a birthday and closes the window or brings up a message
 * board. An answer has to be prepared before Submit, because the click starts the request.
 */
#include "ComplianceRun.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "services/compliance/realname/AntiUtil.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/widgets/AntiMessageBoard.h"
#include "services/compliance/windows/AddictionRegisterWindow.h"
#include "services/compliance/windows/AddictionWarningWindow.h"

#include <gmock/gmock.h>

namespace ComplianceTesting {
namespace {

using testing::HasSubstr;

TEST(AntiUtilTest, IdentityNumbersAreCheckedByLengthProvinceDateAndCheckCharacter) {
    struct Case {
        const char* number;
        bool valid;
    };
    // A number has 18 characters, the last a check character that may be X or x, or 15 digits in
    // the older form, which has no check character. That makes the short rows the ones that test a
    // single rule: 010101900307001 fails by its province and 110101900230001 by its date, 30
    // February.
    const std::vector<Case> cases = {
        {"110101199003070011", true},  {"11010519491231002X", true},
        {"11010519491231002x", true},  {"11010519491231002Y", false},
        {"110101199003070012", false}, {"910000201001010047", true},
        {"100000201001010047", false}, {"200000201001010047", false},
        {"010101199003070011", false}, {"110101199002300011", false},
        {"11010119900307001", false},  {"110101900307001", true},
        {"110101900230001", false},    {"010101900307001", false},
        {"1101019003070a1", false},    {"", false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(AntiUtil::CheckIDCard(test.number), test.valid) << test.number;
    }
}

TEST(AntiUtilTest, BirthdaysSexesAndNames) {
    // The long form holds the birthday as eight digits from the seventh on, the short form as six,
    // so 900307 keeps a two-digit year. Another length gives 1900-01-01.
    EXPECT_EQ(AntiUtil::GetBrithdayFromIdCard("110101199003070011"), "1990-03-07");
    EXPECT_EQ(AntiUtil::GetBrithdayFromIdCard("110101900307001"), "90-03-07");
    EXPECT_EQ(AntiUtil::GetBrithdayFromIdCard("12345"), "1900-01-01");
    EXPECT_EQ(AntiUtil::ParseBirthday("90-03-07"), (AntiDate{1990, 3, 7})) << "two-digit years are of the 1900s";
    EXPECT_FALSE(AntiUtil::ParseBirthday("1990-02-30"));
    EXPECT_FALSE(AntiUtil::ParseBirthday("soon"));
    // The sex is the parity of the seventeenth digit, or of the last one in the short form: 1 is
    // odd and male, 2 is even and female. Another length gives an empty text.
    EXPECT_EQ(AntiUtil::GetSexFromIdCard("110101199003070011"), "男");
    EXPECT_EQ(AntiUtil::GetSexFromIdCard("11010519491231002X"), "女");
    EXPECT_EQ(AntiUtil::GetSexFromIdCard("110101900307002"), "女");
    EXPECT_EQ(AntiUtil::GetSexFromIdCard("1234"), "");
    EXPECT_TRUE(AntiUtil::IsChineseName("李白"));
    // A name needs at least two characters and nothing but Chinese ones, while ContainChinese is
    // content with some among other letters.
    EXPECT_FALSE(AntiUtil::IsChineseName("李"));
    EXPECT_FALSE(AntiUtil::IsChineseName("李b"));
    EXPECT_TRUE(AntiUtil::ContainChinese("Tuck 鹪鹩"));
    EXPECT_FALSE(AntiUtil::ContainChinese("Tuck"));
    EXPECT_DOUBLE_EQ(AntiUtil::MinutesToHour(90), 1.5);
}

using RealName = ComplianceRun;

TEST_F(RealName, AgeIsReachedOnTheBirthdayAndAnUnreadableBirthdayIsRegisteredButNoAge) {
    Open();
    SetNow(2026, 3, 11, 10, 0, 0);
    struct Case {
        const char* birthday;
        bool registered;
        int age;
        bool adult;
    };
    // The age is the difference of the years, less one until the birthday has come: 2015-06-15
    // gives 2026 - 2015 = 11, less 1 in March, so 10. A stored text that isn't a date still counts
    // as registered, but its age is -1 and it never makes an adult.
    for (const Case& test :
         {Case{"2008-03-11", true, 18, true}, Case{"2008-03-12", true, 17, false}, Case{"1900-01-01", true, 126, true},
          Case{"2015-06-15", true, 10, false}, Case{"not a date", true, -1, false}, Case{"", false, -1, false}}) {
        AntiSaveDB::SetBirthDay(test.birthday);
        EXPECT_EQ(System().IsRegistered(), test.registered) << test.birthday;
        EXPECT_EQ(System().CurrentAge(), test.age) << test.birthday;
        EXPECT_EQ(System().IsAdult(), test.adult) << test.birthday;
    }
    AntiSaveDB::SetBirthDay("");
    AntiSaveDB::SetIsGuest(true);
    EXPECT_TRUE(System().IsRegistered()) << "a guest counts as registered";
    EXPECT_FALSE(System().IsAdult());
}

/// A run with the registration window open.
struct RegisterRun : ComplianceRun {
    void SetUpWindow() {
        Open();
        InitWith(General(server.Root(), "[]"));
        AddictionRegisterWindow::Open();
        window = AntiGUIControl::GetWindow(AddictionRegisterWindow::WINDOW_NAME)
                     ->Owner()
                     .GetComponent<AddictionRegisterWindow>();
        // ASSERT_TRUE returns from this helper only; the calling test would go on with an empty
        // window.
        ASSERT_TRUE(window);
    }
    // Goes through the confirm button, so the window's own checks of the fields run before any
    // request.
    void Submit(const std::string& name, const std::string& number) {
        window->nameInputField->SetText(name);
        window->idInputField->SetText(number);
        window->confirmBtn->OnClick().Invoke();
    }
    /// The texts of the message boards on the top layer.
    std::vector<std::string> Boards() {
        std::vector<std::string> texts;
        for (const auto& child : System().AntiUILayer()->Children()) {
            if (auto board = child->GetComponent<AntiMessageBoard>()) {
                texts.push_back(board->contentText->Text());
            }
        }
        return texts;
    }
    Engine::Ref<AddictionRegisterWindow> window;
};

using Register = RegisterRun;

TEST_F(Register, EmptyFieldsAreRefusedInTheWindowForTwoSeconds) {
    SetUpWindow();
    EXPECT_EQ(window->registerTipText->Text(), "请填写身份信息");
    Submit("", "110101199003070011");
    EXPECT_EQ(window->errorText->Text(), "身份证姓名不能为空");
    Frames(60);
    Submit("李白", "");
    EXPECT_EQ(window->errorText->Text(), "请输入正确的身份证号码");
    // The second message came 60 frames after the first. At the end of these 90 frames the first
    // is 150 frames old, so a timer left from it would have cleared the text; the second's own
    // runs out within the 40 frames that follow.
    Frames(90);
    EXPECT_EQ(window->errorText->Text(), "请输入正确的身份证号码") << "a new message starts its two seconds again";
    Frames(40);
    EXPECT_EQ(window->errorText->Text(), "");
    // An empty field is refused before anything is sent to /realname.
    EXPECT_EQ(server.Requests().size(), 1u) << "the settings only";

    window->BackScreen();
    EXPECT_TRUE(IsOpen(AddictionRegisterWindow::WINDOW_NAME)) << "the back key can't leave it";
}

TEST_F(Register, AVerifiedMinorIsStoredAndWarnedAndTheWindowCloses) {
    SetUpWindow();
    server.Reply("/realname", 200, R"({"result":"1","isok":true,"idcard":"110101201506150021","realname":"x"})");
    Submit("李白", "110101201506150021");
    EXPECT_TRUE(window->loading->ActiveSelf()) << "the waiting mark shows while the request runs";
    EXPECT_FALSE(window->canvasGroup->Interactable());
    RunUntil([&] { return !IsOpen(AddictionRegisterWindow::WINDOW_NAME); });

    auto seen = server.Requests().back();
    EXPECT_EQ(seen.path, "/realname");
    EXPECT_EQ(seen.contentType, "application/json;charset=utf-8");
    // The body is compared as exact text, so the order of its fields matters. The number goes out
    // twice, as cardNo and as ai.
    EXPECT_EQ(seen.body, R"({"cardNo":"110101201506150021","realName":"李白","projectName":"quarrow",)"
                         R"("ai":"110101201506150021","userId":"player-7"})");
    EXPECT_EQ(AntiSaveDB::BirthDay(), "2015-06-15");
    EXPECT_FALSE(AntiSaveDB::IsGuest());
    EXPECT_TRUE(IsOpen(AddictionWarningWindow::WINDOW_NAME)) << "warning 3";
    EXPECT_THAT(Boards(), testing::ElementsAre("认证成功"));
    EXPECT_TRUE(Logged("实名认证成功,生日：2015-06-15 是否成年：false"));
    EXPECT_FALSE(Logged("110101201506150021")) << "the identity number is never logged";
}

TEST_F(Register, AnIdcardOfAnotherLengthStoresTheOldestBirthday) {
    SetUpWindow();
    // The stored birthday comes from the idcard of the answer, not from the number typed, which
    // would give 2015-06-15. Five characters give 1900-01-01, so the player is an adult and no
    // warning opens.
    server.Reply("/realname", 200, R"({"result":"1","isok":true,"idcard":"12345"})");
    Submit("李白", "110101201506150021");
    RunUntil([&] { return !IsOpen(AddictionRegisterWindow::WINDOW_NAME); });
    EXPECT_EQ(AntiSaveDB::BirthDay(), "1900-01-01");
    EXPECT_TRUE(System().IsAdult());
    EXPECT_FALSE(IsOpen(AddictionWarningWindow::WINDOW_NAME));
}

TEST(RegisterTable, EveryOtherReplyKeepsTheWindowOpenWithItsMessage) {
    struct Case {
        int status;
        std::string body;
        double stall;
        std::string message;
    };
    const std::string broken = "请求错误，请确定网络状态并重新尝试！";
    // Success needs result 1 and isok true together: 2 with true and 1 with false get the same
    // refusal, and 3 has a message of its own. Status 500 fails even with a good body, and so does
    // an isok that isn't a boolean. The last row is a good answer that stalls 5 seconds against a
    // timeout of 2.
    const std::vector<Case> cases = {
        {200, R"({"result":"3","isok":false})", 0,
         "身份实名认证中，当前无法进入，如多次尝试验证失败，建议24小时后重试"},
        {200, R"({"result":"2","isok":true})", 0, "身份证错误或身份证姓名不匹配！请重新认证！"},
        {200, R"({"result":"1","isok":false})", 0, "身份证错误或身份证姓名不匹配！请重新认证！"},
        {500, R"({"result":"1","isok":true})", 0, broken},
        {200, "", 0, broken},
        {200, "<html>{{}}</html>", 0, broken},
        {200, R"({"result":"1","isok":"yes"})", 0, broken},
        {200, R"({"result":"1","isok":true})", 5, broken},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.body);
        // Each case has a run of its own, so no message board or window of the case before is
        // counted.
        RegisterRun run;
        run.SetUpWindow();
        if (test.stall > 0) {
            AntiSetting::Instance()->requestTimeout = 2;
        }
        run.server.Reply("/realname", test.status, test.body, test.stall);
        run.Submit("李白", "110101201506150021");
        run.RunUntil([&] { return !run.Boards().empty(); });
        EXPECT_THAT(run.Boards(), testing::ElementsAre(test.message));
        EXPECT_TRUE(ComplianceTest::IsOpen(AddictionRegisterWindow::WINDOW_NAME));
        EXPECT_TRUE(run.window->canvasGroup->Interactable()) << "usable for another try";
        EXPECT_FALSE(run.window->loading->ActiveSelf());
        EXPECT_EQ(AntiSaveDB::BirthDay(), "");
    }
}

TEST_F(Register, CancellingQuitsAndTheDeveloperCommandsRegisterMadeUpPlayers) {
    SetUpWindow();
    auto setting = AntiSetting::Instance();
    setting->SetNoAdult();
    EXPECT_FALSE(System().IsAdult());
    // A fresh run isn't adult either, so being registered is what shows that SetNoAdult stored a
    // player.
    EXPECT_TRUE(System().IsRegistered());
    setting->SetAdult();
    EXPECT_TRUE(System().IsAdult());
    setting->CleanRegisterInfo();
    EXPECT_FALSE(System().IsRegistered());

    window->cancelBtn->OnClick().Invoke();
    EXPECT_FALSE(IsOpen(AddictionRegisterWindow::WINDOW_NAME));
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_TRUE(Logged("关闭游戏"));
}

} // namespace
} // namespace ComplianceTesting
