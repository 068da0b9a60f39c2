#pragma once

#include "engine/core/Application.h"
#include "engine/net/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Engine::Testing {

/// An application with the Http service, and frames run until a call completes.
class NetFixture : public testing::Test {
protected:
    /// Runs frames of about a millisecond until `call` is done or `limit` seconds of real time have passed;
    /// returns the seconds it took.
    double RunUntilDone(const std::shared_ptr<HttpCall>& call, double limit = 10) {
        const auto start = std::chrono::steady_clock::now();
        auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        while (!call->IsDone() && elapsed() < limit) {
            app.Frame(0.001f);
            if (!call->IsDone()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return elapsed();
    }

    HttpResponse Fetch(HttpRequest request) {
        auto call = http.Send(std::move(request));
        RunUntilDone(call);
        EXPECT_TRUE(call->IsDone());
        return call->Response();
    }

    Application app;
    Http& http = AddHttp(app);
};

} // namespace Engine::Testing
