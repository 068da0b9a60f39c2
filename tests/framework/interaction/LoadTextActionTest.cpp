/*
 * Loads a text over HTTP from a server inside the test, once with success and once from an address
 * that refuses. The server runs on its own thread, while the test turns the application's frames
 * until both actions are disposed. Only then are the results read.
 */
#include "framework/interaction/actions/LoadTextAction.h"

#include "engine/core/Application.h"
#include "engine/net/Http.h"
#include "framework/core/EventName.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

using namespace OrlimGame;

namespace {

struct Downloads : testing::Test {
    std::vector<std::string> infos;
    Engine::Application app;
    httplib::Server server;
    std::thread serving;
    int port = 0;

    Downloads() {
        Engine::AddHttp(app);
        app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Info) {
                infos.emplace_back(text);
            }
        });
        server.Get("/note", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("一封信", "text/plain; charset=utf-8");
        });
        // Binding before the thread starts makes the port known here; the system picks a free one.
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
    }
    ~Downloads() override {
        // The thread sits in the server's listen loop, so the server must stop first or the join
        // would wait forever.
        server.stop();
        serving.join();
    }
    template <typename Done>
    void RunUntil(Done done) {
        // Gives up after 600 frames, at least 1.2 seconds of waiting, so a lost answer fails the
        // checks instead of hanging.
        for (int i = 0; i < 600 && !done(); ++i) {
            app.Frame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

TEST_F(Downloads, ATextArrivesOrTheTransportsErrorIsTheReason) {
    auto good = Engine::Make<LoadTextAction>("http://127.0.0.1:" + std::to_string(port) + "/note");
    auto bad = Engine::Make<LoadTextAction>("http://127.0.0.1:1/nothing");
    std::string reason;
    bad->AddListener(EventName::FAIL, EventHandle<std::string>([&](std::string why) { reason = why; }));
    good->Start();
    bad->Start();
    // Disposal follows success and failure alike, so one condition serves both actions.
    RunUntil([&] { return good->IsDisposed() && bad->IsDisposed(); });
    EXPECT_TRUE(good->IsComplete());
    EXPECT_EQ(good->TextValue(), "一封信");
    EXPECT_TRUE(bad->IsFail());
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(bad->TextValue(), "");
    EXPECT_THAT(infos, testing::Contains(testing::StartsWith("加载错误:")));
}

} // namespace
