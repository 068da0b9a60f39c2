#pragma once

#include "engine/AllTypes.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/net/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ProtectedStore.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/ui/InterfaceTypes.h"
#include "framework/FrameworkTypes.h"
#include "services/online/ServicesTypes.h"
#include "tests/support/StandInServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace ServiceTesting {

const std::string Fixtures = QUARROW_NET_FIXTURES;

// The stand-in server is the one all network tests share.
using Seen = Testing::SeenRequest;
using StandInServer = Testing::StandInServer;

/// An application with HTTP, preferences, a protected store that keeps values for the run, and a pack whose
/// "ServiceConfig" points at the stand-in server and trusts the test authority.
class ServiceFixture : public testing::Test {
protected:
    ServiceFixture() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "pack");
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder / "no-bus").string()).c_str(), 1);
        app.GetLogger().AddListener(
            [this](Engine::LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
        Engine::RegisterAllTypes(app.Types());
        OrlimGame::RegisterFrameworkTypes(app.Types());
        FennicGameService::RegisterServicesTypes(app.Types());
    }
    ~ServiceFixture() override { std::filesystem::remove_all(folder); }

    /// Writes the settings asset (extra YAML lines after the address) and opens the services.
    void Open(const std::string& extra = "") {
        std::ofstream(folder / "pack" / "ServiceConfig.yaml")
            << "url: " << server.Root() << "\nauthorityFile: " << Fixtures << "/authority.pem\n"
            << extra;
        auto& resources = app.AddService(std::make_shared<Engine::Resources>());
        resources.AddFolder(folder / "pack");
        FennicGameService::RegisterServicesLoaders(resources, app.Types());
        preferences = &app.AddService(std::make_shared<Engine::Preferences>(folder));
        store = &Engine::AddProtectedStore(app);
        Engine::AddHttp(app);
    }

    /// Runs frames until `done` or ten seconds have passed.
    void RunUntil(const std::function<bool()>& done) {
        const auto start = std::chrono::steady_clock::now();
        while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            app.Frame(0.001f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done());
    }

    bool Logged(const std::string& text) const {
        for (const auto& [level, line] : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quarrow-online-client";
    StandInServer server;
    Engine::Application app;
    Engine::Preferences* preferences = nullptr;
    Engine::ProtectedStore* store = nullptr;
    std::vector<std::pair<Engine::LogLevel, std::string>> lines;
};

} // namespace ServiceTesting
