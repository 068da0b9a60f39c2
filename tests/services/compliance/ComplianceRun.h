#pragma once

#include "engine/AllTypes.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/net/Http.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureLoaders.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Interface.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/AntiSaveDB.h"
#include "services/compliance/ui/AntiKit.h"
#include "services/compliance/ui/ComplianceTypes.h"
#include "tests/support/StandInServer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ComplianceTesting {

using namespace OrlimGame::AntiAddiction;

/// A headless run of the game's engine with the software renderer, the shipped pack, the compliance module and a
/// stand-in compliance service over HTTPS, whose local clock the test sets. Its settings asset points at the stand-in
/// server and gives up on a request only after a minute, so that a loaded machine fails none; a case about a stalled
/// server shortens the time-out for its request. Each run has a folder of its own, so that another copy of the program
/// running at the same time never reads its asset or its store. Frames are not drawn unless a test draws them.
class ComplianceTest : public testing::Test {
public:
    static constexpr glm::vec2 screen{1920, 1080};

    ComplianceTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-compliance-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a test folder");
        }
        folder = pattern;
        std::filesystem::create_directories(folder / "pack");
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("LC_ALL", "zh_CN.UTF-8", 1);
        app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
            lines.emplace_back(text);
            if (level == Engine::LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
        Engine::RegisterAllTypes(app.Types());
        RegisterComplianceTypes(app.Types());
        app.GetTime().SetLocalClock([this] { return now; });
        SetNow(2026, 3, 11, 10, 0, 0);
    }
    ~ComplianceTest() override {
        app.Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    /// Writes the settings asset (more YAML lines after the defaults) and starts the services; `withAsset` false
    /// leaves out the asset and the shipped pack that has one.
    void Open(const std::string& extra = "", bool withAsset = true) {
        if (withAsset) {
            std::ofstream(folder / "pack" / "AntiSetting.yaml")
                << "projectName: quarrow\nisAntiDataUrl: "
                << (settingsAddress.empty() ? server.Root() + settingsPath : settingsAddress) << "\nauthorityFile: \""
                << authority << "\"\nrequestTimeout: 60\n"
                << extra;
        }
        std::string error;
        window = Engine::Window::Open(Engine::WindowOptions{}, error);
        ASSERT_TRUE(window) << error;
        auto& resources = app.AddService(std::make_shared<Engine::Resources>());
        if (withAsset) {
            resources.AddFolder(QUARROW_PACK_DIR);
        }
        resources.AddFolder(folder / "pack");
        Engine::RegisterTemplateLoader(resources, app.Types(), app.GetWorld());
        Engine::RegisterRenderLoaders(resources);
        Engine::RegisterFontLoader(resources);
        app.AddService(std::make_shared<Engine::SceneLoader>(app.GetWorld(), resources, app.Types()));
        renderer = &app.AddService(std::make_shared<Engine::Renderer>(window, screen));
        app.AddService(std::make_shared<Engine::Fonts>());
        input = &app.AddService(std::make_shared<Engine::Input>());
        Engine::AddPointerSystem(app, *input);
        Engine::AddInterface(app, screen);
        app.AddService(std::make_shared<Engine::Preferences>(folder));
        Engine::AddHttp(app);
        app.AddService(std::make_shared<Engine::AddressOpener>([this](const std::string& address, std::string&) {
            opened.push_back(address);
            return true;
        }));
        app.GetWorld().CreateScene("Test");
        app.GetWorld().CreateObject("Camera")->AddComponent<Engine::Camera>();
    }

    /// The local clock's time; the weekday follows from the date.
    void SetNow(int year, int month, int day, int hour, int minute, int second) {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        local.tm_isdst = -1;
        now = std::chrono::system_clock::from_time_t(std::mktime(&local));
    }

    void Frames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            app.Frame(seconds);
            input->EndFrame();
        }
    }
    /// Runs frames until `done`. The minute of real time after which it gives up is a bound for a loaded machine;
    /// nothing waits for it to pass.
    void RunUntil(const std::function<bool()>& done) {
        const auto start = std::chrono::steady_clock::now();
        while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done());
    }

    AntiAddictionSystem& System() { return AntiAddictionSystem::Instance(); }

    /// Answers the settings request with `general` as the general settings and `project` as the project's, then
    /// initialises the system and waits for the reply.
    void InitWith(const std::string& general, const std::string& project = R"({"aboveAge":1,"hasPayContent":true})") {
        server.Reply(settingsPath, 200,
                     R"({"code":"200","message":"ok","data":{"projectSettingData":)" + project +
                         R"(,"generalSettingData":)" + general + "}}");
        int finished = 0;
        AntiAddictionSystem::OnLoadDataFinishHandle().Add([&finished] { ++finished; });
        System().InitSystem("player-7");
        RunUntil([&] { return finished > 0; });
        AntiAddictionSystem::OnLoadDataFinishHandle().Clear();
        ASSERT_TRUE(System().SettingData()) << "the settings request failed";
    }
    /// Starts the system and runs past its one second and the handling of the holiday reply.
    void Start() {
        const size_t answered = HolidayReplies();
        System().StartSystem("");
        Frames(61);
        if (!System().IsAdult()) {
            RunUntil([&] { return HolidayReplies() > answered; });
            Frames(3);
        }
    }
    /// How many holiday replies the system has handled, by what it logs of each: the mode, the holiday flag or the
    /// failure. The server seeing a request says nothing of when its reply arrives.
    size_t HolidayReplies() const {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("holidayMode:") != std::string::npos ||
                   line.find("今天是否是节假日：") != std::string::npos ||
                   line.find("isHolidayUrl:") != std::string::npos;
        });
    }

    bool Logged(const std::string& text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    static bool IsOpen(const std::string& name) { return AntiGUIControl::IsWindowShow(name); }

    static constexpr const char* settingsPath = "/fennic/projectAntiAddictionSetting";
    /// Where the settings asset sends the settings request; the stand-in server when empty.
    std::string settingsAddress;
    /// The authorities the settings asset trusts: the test authority, or none but the system's when empty.
    std::string authority = QUARROW_NET_FIXTURES "/authority.pem";
    std::filesystem::path folder;
    Testing::StandInServer server;
    Engine::Application app;
    std::shared_ptr<Engine::Window> window;
    Engine::Renderer* renderer = nullptr;
    Engine::Input* input = nullptr;
    std::chrono::system_clock::time_point now;
    std::vector<std::string> lines, errors, opened;
};

/// One run of its own, for the cases of a table.
struct ComplianceRun : ComplianceTest {
    void TestBody() override {}
};

/// General settings with the service's texts, a holiday address on the stand-in server and `rules` as the time
/// rules; `more` adds members.
inline std::string General(const std::string& root, const std::string& rules, const std::string& more = "") {
    return R"({"showPrivacy":false,"isHolidayUrl":")" + root + R"(/holiday","isRealIdUrl":")" + root +
           R"(/realname","isPrivacyUrl":")" + root +
           R"(/privacy","isContactInformation":"邮箱 help@quarrow.example","isGameUrl":"https://quarrow.example/zh",)"
           R"("isGameEnUrl":"https://quarrow.example/en","timeLimitSetting":{"settings":)" +
           rules +
           R"(},"warningText":"未成年人{0}；{1}","timeEndText":"今天的时间用完了{0}","noDataText":"今天不能玩",)"
           R"("limitHourText":"现在不是游戏时间","registerSuccessText_UnderAge":"你还未成年：{0}",)"
           R"("limitTimeTextRate":1,"playTimeText":"已玩{0}分钟/共{1}分钟","registerSuccessText":"认证成功",)"
           R"("timeLimitText":"每天一个半小时","payText":"未成年人充值受限","noPayText":"本游戏不卖东西",)"
           R"("registerTips":"请填写身份信息","privacyTips":"我们保护你的隐私")" +
           more + "}";
}

/// One rule for every day of holiday mode `mode`: an allowance in seconds and the allowed hours.
inline std::string DayRule(int mode, int allowance, const std::string& start = R"({"hour":8})",
                           const std::string& end = R"({"hour":21})", bool period = true) {
    return R"({"limitMode":[)" + std::to_string(mode) +
           R"(],"limitCondition":0,"dayLimitData":{"setting":{"isLimitAccumulative":true,"limitAccumulativeValue":)" +
           std::to_string(allowance) + R"(,"isLimitTimePeriod":)" + (period ? "true" : "false") + R"(,"startTime":)" +
           start + R"(,"endTime":)" + end + "}}}";
}

} // namespace ComplianceTesting
