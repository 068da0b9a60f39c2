#pragma once

// The system's packaged build of the server library was made with these, and its classes' layout follows them.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT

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

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace ServiceTesting {

const std::string Fixtures = QUARROW_NET_FIXTURES;

/// What the stand-in server saw of one request.
struct Seen {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
    std::string token;
    bool hasToken = false;
    std::string clientTag;
};

/// An HTTPS server on loopback, with the test authority's certificate, answering each POST and GET with the status
/// and body a test sets for its path (200 and "{}" by default).
class StandInServer {
public:
    StandInServer() : server((Fixtures + "/server.pem").c_str(), (Fixtures + "/server-key.pem").c_str()) {
        server.set_keep_alive_max_count(1);
        auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            seen.push_back({request.method, request.path, request.get_header_value("Content-Type"), request.body,
                            request.get_header_value("token"), request.has_header("token"),
                            request.get_header_value("Client-Tag")});
            auto found = replies.find(request.path);
            response.status = found == replies.end() ? 200 : found->second.first;
            response.set_content(found == replies.end() ? "{}" : found->second.second, "application/json");
        };
        server.Post(".*", answer);
        server.Get(".*", answer);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~StandInServer() {
        server.stop();
        thread.join();
    }
    std::string Root() const { return "https://127.0.0.1:" + std::to_string(port); }
    void Reply(const std::string& path, int status, std::string body) {
        std::lock_guard lock(mutex);
        replies[path] = {status, std::move(body)};
    }
    std::vector<Seen> Requests() {
        std::lock_guard lock(mutex);
        return seen;
    }

private:
    httplib::SSLServer server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, std::pair<int, std::string>> replies;
    std::vector<Seen> seen;
};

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
