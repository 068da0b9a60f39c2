/*
 * Drives the login window, the register window and the greeting tip of a running game against a
 * scripted server. A test sets the server's reply, fills the fields directly, clicks, and runs
 * frames until a callback count or a window state changes, since the answer arrives while frames
 * run. The tests then look at what the player sees and at what stays behind in the login memory,
 * the preferences and the protected store.
 */
#include "AccountRun.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ProtectedStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Visitor.h"
#include "services/account/InformationWindow.h"
#include "services/account/InputTextItem.h"
#include "services/account/LoginAndAnti.h"
#include "services/account/LoginMemory.h"
#include "services/account/TipMessageBox.h"
#include "services/account/UserLoginWindow.h"
#include "services/account/UserRegisterWindow.h"
#include "services/compliance/AntiSaveDB.h"
#include "services/online/client/ServiceConfig.h"
#include "services/online/modules/UserModule.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace AccountTesting {
namespace {

using namespace FennicGameService;
using namespace FennicGameService::UserLogin;
using testing::HasSubstr;

// Builds the body of a successful login. The identity is placed inside a JSON string, so the
// caller must already have escaped its quotes, as in {\"Anti_BirthDay\":\"2001-02-03\"}. An empty
// identity leaves the member out altogether.
std::string LoginReply(const std::string& nickName, const std::string& identity = "") {
    return R"({"code":"200","data":{"token":"tok-9","data":{"nickName":")" + nickName +
           R"(","userId":"u1","platformId":"p")" + (identity.empty() ? "" : R"(,"identity":")" + identity + "\"") +
           "}}}";
}

// Counts the outcomes reported by the login callbacks. The counts run on through a whole test, so
// a test that logs in repeatedly compares with the value from before its click.
class LoginWindow : public AccountRun {
protected:
    int successes = 0;
    int failures = 0;
    FailResponse lastFailure;

    /// Opens the login window on the game's road, with callbacks that count.
    Engine::Ref<UserLoginWindow> OpenOnTheGamesRoad() {
        LoginAndAnti::OpenLoginWindow(LoginSuccessHandle([this](const LoginSuccessResponse&) { ++successes; }),
                                      FailHandle([this](const FailResponse& fail) {
                                          ++failures;
                                          lastFailure = fail;
                                      }));
        return Window<UserLoginWindow>(UserLoginWindow::WindowName);
    }
    // Switches the agreement on as well, because without it a click on confirm ends in the
    // agreement message and sends nothing.
    void Type(const Engine::Ref<UserLoginWindow>& window, const std::string& account, const std::string& password) {
        window->account->SetInpuValue(account);
        window->passWord->SetInpuValue(password);
        window->agreementBtn->SetIsOn(true);
    }
    // Joins title and message with a slash, so one comparison covers both, as in 登录失败/请阅读并同意协议.
    // The information window must have been opened before.
    std::string InformationText() {
        auto information = Window<InformationWindow>(InformationWindow::WindowName);
        return information->_titleInfo->Text() + "/" + information->_messageInfo->Text();
    }
};

TEST_F(LoginWindow, StartsEmptyAndSendsNothingWithoutTheAgreement) {
    Open();
    auto window = OpenOnTheGamesRoad();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->account->GetInputValue(), "");
    EXPECT_EQ(window->passWord->GetInputValue(), "");
    EXPECT_FALSE(window->agreementBtn->IsOn());
    EXPECT_FALSE(window->agreeSavedPassBtn->IsOn());
    window->ClickConfirmBtn();
    EXPECT_TRUE(InformationWindow::IsOpen());
    EXPECT_EQ(InformationText(), "登录失败/请阅读并同意协议");
    // A request sent by mistake gets half a second of game time to go out before the server's list
    // is checked.
    Frames(30);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LoginWindow, EveryFailedLoginShowsItsReasonForgetsTheAccountAndLetsThePlayerTryAgain) {
    Open();
    struct Case {
        int status;
        std::string body;
        std::string message;
    };
    // The first three rows carry a reason that must reach the player unchanged: a refusal, a
    // message full of braces that must not be taken for a format pattern, and the plain body of a
    // 503. The last three arrive with status 200 but are cut short, have the wrong types or lack
    // the user data, and they give an empty message.
    const std::vector<Case> cases = {
        {200, R"({"code":"1001","message":"账号或密码错误"})", "账号或密码错误"},
        {200, R"({"code":"1002","message":"{0} }{ {{"})", "{0} }{ {{"},
        {503, "down for {maintenance}", "down for {maintenance}"},
        {200, R"({"code":"200","data":{"token":"secret-body)", ""},
        {200, R"({"code":"200","data":{"token":7,"data":"nobody"}})", ""},
        {200, R"({"code":"200","data":{"token":"t"}})", ""},
    };
    auto window = OpenOnTheGamesRoad();
    for (const Case& test : cases) {
        server.Reply("/fennic/playerLogin", test.status, test.body);
        // Account, password and token are filled anew for each row, so finding them empty
        // afterwards proves that this failure cleared them.
        LoginMemory::SetAccount("someone");
        LoginMemory::SetPassword("pw-remembered");
        OrlimGame::Visitor::user().SetToken("old-token");
        Type(window, "player", "pw-123456");
        // Taken before the click, so the wait ends with this row's failure and not with an earlier
        // one.
        const int before = failures;
        window->ClickConfirmBtn();
        RunUntil([&] { return failures > before; });
        EXPECT_EQ(lastFailure.message, test.message) << test.body;
        EXPECT_EQ(InformationText(), "登录失败/" + test.message) << test.body;
        EXPECT_TRUE(UserLoginWindow::IsOpen()) << test.body;
        EXPECT_EQ(OrlimGame::Visitor::user().Token(), "") << test.body;
        EXPECT_EQ(LoginMemory::Account(), "") << test.body;
        EXPECT_EQ(LoginMemory::Password(), "") << test.body;
        // Closed here so that the next row's message comes from a newly opened window.
        ALGUIControl::CloseWindow(InformationWindow::WindowName);
    }
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(Logged("secret-body")) << "the reason for an unreadable reply does not quote it";

    // The same window, still open after six failures, must accept a good login and close.
    server.Reply("/fennic/playerLogin", 200, LoginReply("Wren"));
    Type(window, "player", "pw-123456");
    window->ClickConfirmBtn();
    RunUntil([&] { return successes == 1; });
    EXPECT_FALSE(UserLoginWindow::IsOpen());
}

// Three ways to get no usable answer: a port where no server is expected, the scripted server
// without an authority to check it by, and a socket that stays silent. In each the player must get
// a reason within the time allowed.
TEST_F(LoginWindow, AServerThatIsDownUntrustedOrStalledEndsInTheFailurePath) {
    // A port that takes connections and never says a word.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, so the system picks a free one at bind, and
    // getsockname reads it back for the URL.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Nothing calls accept. The system completes connections up to the backlog by itself, so the
    // client connects and then waits for a TLS answer that does not come.
    ASSERT_EQ(listen(silent, 4), 0);
    socklen_t length = sizeof address;
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string stalled = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port));

    Open();
    auto window = OpenOnTheGamesRoad();
    // The loop edits these settings while the game runs, so one run covers the three servers.
    auto config = ServiceConfig::Instance();
    struct Case {
        std::string url;
        std::string authorityFile;
        // Limit in real seconds for the failure to arrive. The silent server gets 40 because that
        // attempt ends when the client gives up waiting, not through an error from the other side.
        int seconds;
    };
    for (const Case& test : {Case{"https://127.0.0.1:1", config->authorityFile, 10}, Case{server.Root(), "", 10},
                             Case{stalled, config->authorityFile, 40}}) {
        config->url = test.url;
        config->authorityFile = test.authorityFile;
        Type(window, "player", "pw-123456");
        const int before = failures;
        const auto start = std::chrono::steady_clock::now();
        window->ClickConfirmBtn();
        RunUntil([&] { return failures > before; }, test.seconds);
        EXPECT_NE(lastFailure.message, "") << test.url;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(test.seconds)) << test.url;
        EXPECT_TRUE(InformationWindow::IsOpen()) << test.url;
        ALGUIControl::CloseWindow(InformationWindow::WindowName);
    }
    EXPECT_TRUE(server.Requests().empty()) << "an untrusted server hears nothing";
    close(silent);
}

// Follows the password through its two possible places. The plain preferences may hold the account
// but must not hold the password, whether or not the player asks to have it remembered.
TEST_F(LoginWindow, RemembersTheAccountAndOnRequestThePasswordInTheProtectedStore) {
    Open();
    auto& store = run->App().Service<Engine::ProtectedStore>();
    auto& preferences = run->App().Service<Engine::Preferences>();
    // The prefix really stands twice in the key. The test pins this spelling, because passwords
    // already stored under it would not be found under another.
    const std::string doubled = "AccountSystem_AccountSystem_password";
    EXPECT_EQ(LoginMemory::StoredPasswordKey(), doubled);

    // A password an older build kept in the clear moves into the protected store.
    preferences.SetString(doubled, "pw-older");
    // Reading the password is what moves it: after this one call the plain entry is gone and the
    // protected store has the value.
    EXPECT_EQ(LoginMemory::Password(), "pw-older");
    EXPECT_FALSE(preferences.HasKey(doubled));
    EXPECT_EQ(store.GetString(doubled), "pw-older");

    server.Reply("/fennic/playerLogin", 200, LoginReply("Wren", R"({\"Anti_BirthDay\":\"2001-02-03\"})"));
    // The pass without remembering comes first, while the store still holds pw-older from above.
    // Its empty password field therefore also shows that the older password is no longer offered.
    for (const bool remember : {false, true}) {
        auto window = OpenOnTheGamesRoad();
        Type(window, "player", "pw-123456");
        window->agreeSavedPassBtn->SetIsOn(remember);
        const int before = successes;
        window->ClickConfirmBtn();
        RunUntil([&] { return successes > before; });

        // Opening the window again shows what the login left behind: the account and the agreement
        // in both passes, the password in the second.
        window = OpenOnTheGamesRoad();
        EXPECT_EQ(window->account->GetInputValue(), "player");
        EXPECT_TRUE(window->agreementBtn->IsOn());
        EXPECT_EQ(window->agreeSavedPassBtn->IsOn(), remember);
        EXPECT_EQ(window->passWord->GetInputValue(), remember ? "pw-123456" : "");
        EXPECT_FALSE(preferences.HasKey(doubled)) << "never in the plain preferences";
        EXPECT_EQ(preferences.GetString("AccountSystem_AccountSystem_account", ""), "player");
        ALGUIControl::CloseWindow(UserLoginWindow::WindowName);
    }
    // The verified birthday reached the compliance records, and the tip greets the player by name.
    EXPECT_EQ(OrlimGame::AntiAddiction::AntiSaveDB::BirthDay(), "2001-02-03");
    auto tip = ALGUIControl::GetMessageBox(TipMessageBox::BoxName);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->messageInfo->Text(), "Wren,欢迎进入游戏");
}

// Steps through the tip's life by frame count. The checks fall after 1, 101, 131 and 261 frames in
// total: first step, arrived, leaving, closed.
TEST_F(LoginWindow, TheTipSlidesInStaysAndGoesAndKeepsItsTextWithoutANickname) {
    Open();
    TipMessageBox::Open(false, {});
    auto tip = ALGUIControl::GetMessageBox(TipMessageBox::BoxName).As<TipMessageBox>();
    ASSERT_TRUE(tip);
    // Keeps the label's text from before any nickname is filled in, to compare with at the end.
    const std::string authored = tip->messageInfo->Text();
    EXPECT_EQ(tip->Owner().LocalPosition(), tip->startPos);
    Frames(1);
    EXPECT_FLOAT_EQ(glm::length(tip->Owner().LocalPosition() - tip->startPos), tip->speed)
        << "a fixed distance each frame, whatever the frame lasted";
    // More frames than the way needs, so the tip must stop at its target and not run past it. The
    // state is still INIT_EFFECT while it stays there.
    Frames(100);
    EXPECT_EQ(tip->Owner().LocalPosition(), tip->targetPos);
    EXPECT_EQ(tip->state, TipMessageBoxState::INIT_EFFECT);
    Frames(30);
    EXPECT_EQ(tip->state, TipMessageBoxState::QUIT_EFFECT);
    Frames(130);
    EXPECT_EQ(tip->state, TipMessageBoxState::CLOSE);
    EXPECT_TRUE(tip->IsClosed());
    EXPECT_EQ(tip->messageInfo->Text(), authored);

    // A successful login whose user data is left at its defaults, so there is no name to greet.
    LoginSuccessResponse nameless;
    nameless.data = LoginSuccessData{.token = "t", .data = UserInfoData{}};
    TipMessageBox::Open(false, {std::any(nameless)});
    // The reference from the first opening still serves here, as the tip's label is looked up
    // through it after it closed and opened again.
    EXPECT_EQ(tip->messageInfo->Text(), authored);
}

// Leaves the login window twice, once by going back and once by registering. The callbacks are
// handed over once, at the start, so the success counted at the end proves that they survived both
// trips.
TEST_F(LoginWindow, ReopensWithItsCallbacksAfterRegisteringOrGoingBack) {
    Open();
    server.Reply("/fennic/register", 200, R"({"code":"200","message":"注册成功"})");
    server.Reply("/fennic/playerLogin", 200, LoginReply("Wren"));
    auto login = OpenOnTheGamesRoad();
    login->ClickRegister();
    EXPECT_FALSE(UserLoginWindow::IsOpen());
    auto registration = Window<UserRegisterWindow>(UserRegisterWindow::WindowName);
    ASSERT_TRUE(registration);
    registration->ClickBackBtn();
    EXPECT_TRUE(UserLoginWindow::IsOpen());
    EXPECT_FALSE(UserRegisterWindow::IsOpen());

    login->ClickRegister();
    registration = Window<UserRegisterWindow>(UserRegisterWindow::WindowName);
    registration->account->SetInpuValue("wren_07");
    registration->passWord->SetInpuValue("brush_2468");
    registration->phoneNumber->SetInpuValue("13812345678");
    registration->verificationCode->SetInpuValue("123456");
    registration->agreementBtn->SetIsOn(true);
    registration->ClickConfirmBtn();
    // The login window was closed by ClickRegister, so seeing it open means the registration reply
    // was handled.
    RunUntil([] { return UserLoginWindow::IsOpen(); });
    EXPECT_TRUE(Logged("注册成功 打开登录窗口"));

    // Uses the reference from the first opening: the window that comes back is the same object.
    Type(login, "wren_07", "brush_2468");
    login->ClickConfirmBtn();
    RunUntil([&] { return successes == 1; });
}

} // namespace
} // namespace AccountTesting
