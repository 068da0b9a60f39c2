/*
 * Plays two scripted sessions of the game against a local account service and then searches what
 * both sides wrote for secrets. The sessions share one temporary root, so the account and settings
 * saved by the first are there for the second. The SMS code travels through a file: the service's
 * callback writes code.play, and the first script includes it after waiting for the log line about
 * the sent code.
 */
#include "app/Run.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "tools/driver/Driver.h"
#include "tools/service/StandInService.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

using testing::HasSubstr;
using testing::Not;

namespace {

// A new player registers with an SMS code, comes back to the login window and logs in; the tip greets them.
constexpr const char* registerAndLogIn = R"(
until StartAccounts 5
tap StartAccounts
tap OpenLogin
until LoginConfirm 5
tap LoginRegister
until RegisterConfirm 5
tap RegisterConfirm
until text 请阅读并同意协议 5
tap InfoConfirm
until gone InfoConfirm 5
tap NewAccountField
type wren_07
tap NewPasswordField
type brush_2468
tap PhoneField
type 13812345678
tap RegisterAgreement
tap SendCode
until log 请求验证码，发送成功 30
include {dir}/code.play
tap RegisterConfirm
until log 注册成功 打开登录窗口 30
until LoginConfirm 5
tap AccountField
type wren_07
tap PasswordField
type brush_2468
tap AgreementToggle
tap LoginConfirm
until text wren_07,欢迎进入游戏 30
until text 已登录 · Signed in: wren_07 (u10001) 5
until gone TipMessageBox 10
)";

// The next run remembers the account but not the password, whose toggle was off; a wrong password is refused by the
// service and forgets the account again.
constexpr const char* comeBack = R"(
until StartAccounts 5
tap StartAccounts
tap OpenLogin
until LoginConfirm 5
until text wren_07 5
tap PasswordField
type not-the-password
tap LoginConfirm
until text 账号或密码错误 30
tap InfoConfirm
until gone InfoConfirm 5
)";

// Member order matters: the service's options read root while they are built, and its callbacks
// use now, smsMutex and codes. These are declared before the service, so they are constructed
// earlier and destroyed later.
struct AccountDrive : testing::Test {
    std::filesystem::path root = MakeTemporaryFolder();
    // The log listener holds its own share of this list, so the lines stay valid however long an
    // application keeps the listener, and they add up over both sessions.
    std::shared_ptr<std::vector<std::string>> said = std::make_shared<std::vector<std::string>>();
    std::mutex smsMutex;
    std::vector<std::string> codes;
    // A Saturday evening in May, local time: the game and the service agree on it.
    std::chrono::system_clock::time_point now = LocalTime(2026, 5, 2, 20, 15);
    QuarrowService::StandInService service{QuarrowService::ServiceOptions{
        .authorityFile = (root / "authority.pem").string(),
        .dataFolder = root / "service",
        .clock = [this] { return now; },
        .onSms =
            [this](const std::string&, const std::string& code) {
                // The lock keeps two overlapping callbacks from changing codes or writing the file
                // at once.
                std::lock_guard lock(smsMutex);
                codes.push_back(code);
                // Opening the file without append replaces its contents, so it holds the latest
                // code alone, as two script commands. The temporary stream closes at the end of
                // the statement, so the file is complete before the callback returns.
                std::ofstream(root / "code.play") << "tap CodeField\ntype " << code << "\n";
            },
    }};

    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-accounts-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }
    // std::tm counts years from 1900 and months from 0, so 2026 and May become 126 and 4. The
    // result depends on the machine's time zone.
    static std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute) {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        // Minus one lets mktime work out whether summer time applies; a fixed 0 could move the
        // result by an hour.
        local.tm_isdst = -1;
        return std::chrono::system_clock::from_time_t(std::mktime(&local));
    }
    // The settings are written after the start because they carry the address from Root(). The
    // authority path is the same one the service was given in its options.
    AccountDrive() {
        service.Start();
        std::filesystem::create_directories(root / "pack");
        std::ofstream(root / "pack" / "ServiceConfig.yaml")
            << "url: " << service.Root() << "\nauthorityFile: " << (root / "authority.pem").string() << "\n";
    }
    ~AccountDrive() override {
        // The service stops before the folder it works in is deleted.
        service.Stop();
        std::filesystem::remove_all(root);
    }

    // Runs one script in a new Driver over the same data folder, so a second call acts like
    // closing the game and starting it again. A failed script is reported here with the driver's
    // reason, and the status lets the caller stop the test.
    int Drive(const std::string& script) {
        Quarrow::Options options;
        options.dataDir = root / "data";
        options.resources.push_back(root / "pack");
        options.scene = "ServiceSamples";
        options.verbose = true;
        Quarrow::Driver driver(options);
        driver.SetExtraTypes([this](Engine::Application& app) {
            // The game reads the same member as the service's clock, so changing now would move
            // both.
            app.GetTime().SetLocalClock([this] { return now; });
            app.GetLogger().AddListener(
                [said = said](Engine::LogLevel, std::string_view text) { said->emplace_back(text); });
        });
        std::string text = script;
        // Replaces each {dir} in turn, searching from the start again after every replacement; 5
        // is the length of the placeholder.
        for (size_t at; (at = text.find("{dir}")) != std::string::npos;) {
            text.replace(at, 5, root.string());
        }
        const int status = driver.ExecuteText(text);
        EXPECT_EQ(status, 0) << driver.Failure();
        return status;
    }

    /// Every plain file the game and the service wrote, as one text.
    std::string PlainFiles() const {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // code.play is the test's own file and holds the code in the clear, so counting it
            // would make the check for the code fail.
            if (entry.is_regular_file() && entry.path().filename() != "code.play") {
                std::ifstream in(entry.path(), std::ios::binary);
                all += std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return all;
    }
};

TEST_F(AccountDrive, RegisterThenLogInOverHttpsAndComeBackRemembered) {
    ASSERT_EQ(Drive(registerAndLogIn), 0);
    // Exactly one message was sent, which also makes codes[0] below valid.
    ASSERT_EQ(codes.size(), 1u);
    ASSERT_EQ(Drive(comeBack), 0);

    // Neither a log line nor a plain file of the game or the service holds the password, a token or the code.
    std::string log;
    for (const std::string& line : *said) {
        log += line + "\n";
    }
    const std::string files = PlainFiles();
    for (const std::string& secret : {std::string("brush_2468"), std::string("not-the-password"), codes[0]}) {
        EXPECT_THAT(log, Not(HasSubstr(secret))) << secret;
        EXPECT_THAT(files, Not(HasSubstr(secret))) << secret;
    }
    EXPECT_THAT(files, Not(HasSubstr("FennicGame_Token"))) << "the token lives in the protected store";
    // The text must contain something expected as well: if PlainFiles found nothing, the checks
    // for absent secrets would pass without proving anything.
    EXPECT_THAT(files, HasSubstr("wren_07")) << "the service keeps its accounts in its folder";
}

} // namespace
