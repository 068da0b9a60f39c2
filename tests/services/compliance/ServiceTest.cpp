#include "ComplianceRun.h"
#include "engine/ui/Label.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/windows/AddictionWarningWindow.h"

#include <gmock/gmock.h>

namespace ComplianceTesting {
namespace {

using testing::HasSubstr;

using Service = ComplianceRun;

/// The warning shown now, or nothing.
std::optional<WarningType> Warning() {
    if (!AntiGUIControl::IsWindowShow(AddictionWarningWindow::WINDOW_NAME)) {
        return std::nullopt;
    }
    return AntiGUIControl::GetWindow(AddictionWarningWindow::WINDOW_NAME)
        ->Owner()
        .GetComponent<AddictionWarningWindow>()
        ->CurrentType();
}

TEST_F(Service, TheSettingsRequestPostsTheProjectAndKeepsTheReplyForTheRun) {
    Open();
    // A code other than success with a filled `data` is applied like any other.
    server.Reply(settingsPath, 200,
                 R"({"code":"500","data":{"projectSettingData":{"aboveAge":2,"ageTipContent":"16+"},)"
                 R"("generalSettingData":{"payText":"付{0}","warningText":"{0}/{1}","timeLimitText":"限时"}},)"
                 R"("extra":[1,2]})");
    int finished = 0;
    AntiAddictionSystem::OnLoadDataFinishHandle().Add([&finished] { ++finished; });
    System().InitSystem("player-7");
    EXPECT_TRUE(System().HasInit());
    EXPECT_TRUE(Logged(R"({"projectName":"quarrow"})"));
    RunUntil([&] { return finished == 1; });

    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].contentType, "application/json");
    EXPECT_EQ(seen[0].body, R"({"projectName":"quarrow"})");
    ASSERT_TRUE(System().SettingData());
    EXPECT_EQ(AntiSetting::aboveAge(), 2);
    EXPECT_EQ(AntiSetting::AgeTipContent(), "16+");
    EXPECT_EQ(AntiSetting::warningText(), "限时/") << "no pay content: the spending text is the empty noPayText";
    EXPECT_EQ(AntiSetting::payWarningText(), "");
    EXPECT_THAT(app.Service<Engine::Preferences>().GetString("SettingDataCache", ""), HasSubstr("ageTipContent"));
    EXPECT_EQ(System().UserId(), "player-7");
    EXPECT_FALSE(Warning());

    // A second initialisation asks again, and keeps the canvas and the player.
    System().InitSystem("somebody-else");
    EXPECT_TRUE(Logged("已经初始化过了"));
    RunUntil([&] { return finished == 2; });
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(System().UserId(), "player-7");
}

TEST_F(Service, AnEmptyDataRecordGivesEmptySettings) {
    Open();
    InitWith("{}", "{}");
    ASSERT_TRUE(System().SettingData());
    EXPECT_FALSE(AntiSetting::showPrivacy());
    EXPECT_EQ(AntiSetting::registerSuccessText(), "");
    AntiSaveDB::SetBirthDay("2015-06-15");
    server.Reply("/holiday", 200, R"({"result":0})");
    System().CheckTimeLimit(0);
    EXPECT_EQ(Warning(), WarningType::noData) << "no rule exists";
}

TEST(ServiceTable, EveryBadSettingsReplyTakesTheFailurePathWithoutQuotingIt) {
    struct Case {
        int status;
        std::string body;
        double stall;
        std::string authority = QUARROW_NET_FIXTURES "/authority.pem";
        bool down = false;
    };
    const std::vector<Case> cases = {
        {200, "{}", 0, "", false},                                   // a certificate of no trusted authority
        {200, "{}", 0, QUARROW_NET_FIXTURES "/authority.pem", true}, // nobody listens
        {500, R"({"secret-marker":1})", 0},
        {404, "", 0},
        {200, "secret-marker <html>", 0},
        {200, R"({"data":{"generalSettingData":{"showPrivacy":"secret-marker"}}})", 0},
        {200, R"({"data":{"projectSettingData":{"aboveAge":{"secret-marker":1}}}})", 0},
        {200, R"({"data":"secret-marker"})", 0},
        {200, "[1,2,3]", 0},
        {200, "{\"data\":{\"generalSettingData\":{\"payText\":\"secret-marker}\"", 0},
        {200, "{}", 5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.body + " status " + std::to_string(test.status));
        ComplianceRun run;
        run.authority = test.authority;
        if (test.down) {
            // A loopback port that nobody listens on.
            run.settingsAddress = "https://127.0.0.1:9/fennic/projectAntiAddictionSetting";
        }
        run.Open();
        if (test.stall > 0) {
            AntiSetting::Instance()->requestTimeout = 2;
        }
        run.server.Reply(ComplianceTest::settingsPath, test.status, test.body, test.stall);
        int finished = 0;
        AntiAddictionSystem::OnLoadDataFinishHandle().Add([&finished] { ++finished; });
        run.System().InitSystem("");
        run.RunUntil([&] { return finished > 0; });
        run.Frames(2);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(Warning(), WarningType::failAnitSettingData);
        EXPECT_FALSE(run.System().SettingData());
        EXPECT_TRUE(run.Logged("isAntiDataUrl:"));
        EXPECT_FALSE(run.Logged("secret-marker"));
        auto window = AntiGUIControl::GetWindow(AddictionWarningWindow::WINDOW_NAME);
        EXPECT_EQ(window->Owner().GetComponent<AddictionWarningWindow>()->contentText->Text(),
                  "获取防沉迷信息失败,请检查网络连接");
        window->Owner().GetComponent<AddictionWarningWindow>()->ClickClose();
        EXPECT_TRUE(run.app.QuitRequested());
    }
}

TEST(ServiceTable, EveryBadHolidayReplyWarnsAndStillAsksForConsent) {
    struct Case {
        std::string address;
        int status;
        std::string body;
        double stall;
    };
    const std::vector<Case> cases = {
        {"/holiday", 503, "", 0},
        {"/holiday", 200, "not json", 0},
        {"/holiday", 200, R"({"result":"two"})", 0},
        {"/holiday", 200, "{\"result\":1", 0},
        {"/holiday", 200, R"({"result":1})", 5},
        {"file:///etc/hostname", 200, "", 0},
        {"", 200, "", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.address + " " + test.body);
        ComplianceRun run;
        run.Open();
        const std::string address = test.address.starts_with("/") ? run.server.Root() + test.address : test.address;
        run.server.Reply("/holiday", test.status, test.body, test.stall);
        run.InitWith(R"({"showPrivacy":true,"isHolidayUrl":")" + address + R"("})");
        if (test.stall > 0) {
            AntiSetting::Instance()->requestTimeout = 2;
        }
        AntiSaveDB::SetBirthDay("2015-06-15");
        run.System().StartSystem("");
        run.Frames(61);
        run.RunUntil([&] { return Warning().has_value(); });
        EXPECT_EQ(Warning(), WarningType::failHolidayData);
        EXPECT_TRUE(run.Logged("isHolidayUrl:" + address));
        EXPECT_TRUE(AntiGUIControl::IsWindowShow("AntiAddictionPrivacyWindow")) << "the privacy check still runs";
        EXPECT_FALSE(run.System().TimeLimitData());
    }
}

TEST_F(Service, ASettingsAssetThatIsMissingOrNamesNoProjectLeavesTheSystemUninitialised) {
    Open("projectName: \"\"\n");
    System().InitSystem("");
    EXPECT_TRUE(Logged("请填写项目名称AntiSetting.projectName(需要先在公司后台注册)"));
    EXPECT_FALSE(System().HasInit());
    Frames(10);
    EXPECT_TRUE(server.Requests().empty());
    System().StartSystem("");
    Frames(70);
    EXPECT_TRUE(server.Requests().empty()) << "starting before a successful initialisation only warns";
    EXPECT_FALSE(AntiAddictionSystem::IsBusy());
}

TEST_F(Service, WithoutTheAssetTheSystemLogsOnceAndDoesNothing) {
    Open("", false);
    System().InitSystem("");
    System().InitSystem("");
    EXPECT_FALSE(System().HasInit());
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "项目未设置AntiSetting"), 1);
    System().CheckTimeLimitState();
    System().CheckShowTime();
    System().CheckTimeEnd();
    EXPECT_FALSE(System().CheckTimeLimitQuantum());
    EXPECT_TRUE(System().CheckPayAvailable(100)) << "before an initialisation nothing is refused";
    Frames(10);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Service, TheHolidayTextSaysWhetherTodayIsAHolidayAndAFailureChangesNothing) {
    Open();
    InitWith(General(server.Root(), "[]"));
    auto ask = [&](int status, const std::string& text) {
        server.Reply("/holiday", status, text);
        const size_t answered = HolidayReplies();
        System().RequestHoliday();
        RunUntil([&] { return HolidayReplies() > answered; });
        Frames(3);
    };
    ask(200, "1");
    EXPECT_TRUE(System().IsHoliday());
    EXPECT_TRUE(Logged("今天是否是节假日：true=====1"));
    ask(500, "0");
    EXPECT_TRUE(System().IsHoliday()) << "a failed request is no answer";
    ask(200, "0");
    EXPECT_FALSE(System().IsHoliday());
}

TEST_F(Service, OfflineNoRequestIsMade) {
    Open("isOfflineMode: true\n");
    int finished = 0;
    AntiAddictionSystem::OnLoadDataFinishHandle().Add([&finished] { ++finished; });
    System().InitSystem("");
    Frames(30);
    EXPECT_TRUE(System().HasInit());
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(AntiSetting::isContactInformation(), "") << "initialised: the settings' text, none yet";
}

} // namespace
} // namespace ComplianceTesting
