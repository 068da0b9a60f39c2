#pragma once

#include "../online/ServiceFixture.h"
#include "app/Run.h"
#include "engine/core/Application.h"
#include "services/account/ALGUIControl.h"
#include "services/account/AccountLoginSystem.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace AccountTesting {

/// The real game, without a window, over an empty scene, whose service settings point at a scripted HTTPS server
/// with the test authority; the account system is started. It keeps the log.
class AccountRun : public testing::Test {
protected:
    AccountRun() {
        std::filesystem::create_directories(root / "pack" / "Scenes");
        std::ofstream(root / "pack" / "Scenes" / "Empty.scene.yaml")
            << "- name: Main Camera\n  position: [0, 0, -10]\n  components: [Camera: {orthographicSize: 10.8}]\n";
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (root / "no-bus").string()).c_str(), 1);
    }
    ~AccountRun() override {
        if (run) {
            run->Close();
        }
        std::filesystem::remove_all(root);
    }

    /// Starts the game; `url` empty for the scripted server, else a server with the authority `authority`.
    void Open(const std::string& url = "", const std::string& authority = ServiceTesting::Fixtures + "/authority.pem") {
        std::ofstream(root / "pack" / "ServiceConfig.yaml")
            << "url: " << (url.empty() ? server.Root() : url) << "\nauthorityFile: " << authority << "\n";
        Quarrow::Options options;
        options.dataDir = root / "data";
        options.resources.push_back(root / "pack");
        options.scene = "Empty";
        options.headless = true;
        options.verbose = true;
        run = std::make_unique<Quarrow::Run>(options);
        ASSERT_EQ(run->Open(), "");
        run->App().GetLogger().AddListener(
            [this](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
        Frames(2);
        FennicGameService::UserLogin::AccountLoginSystem::Instance().StartSystem("fennic", true, false);
    }
    void Frames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            run->Frame(seconds);
        }
    }
    /// Runs frames until `done`, for at most `seconds` of real time.
    void RunUntil(const std::function<bool()>& done, int seconds = 10) {
        const auto start = std::chrono::steady_clock::now();
        while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(seconds)) {
            run->Frame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done());
    }
    bool Logged(const std::string& text) const {
        return std::ranges::any_of(lines,
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    template <typename W>
    Engine::Ref<W> Window(const std::string& name) {
        return FennicGameService::UserLogin::ALGUIControl::GetWindow(name).template As<W>();
    }

    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-account-windows-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }

    std::filesystem::path root = MakeTemporaryFolder();
    ServiceTesting::StandInServer server;
    std::unique_ptr<Quarrow::Run> run;
    std::vector<std::string> lines;
};

} // namespace AccountTesting
