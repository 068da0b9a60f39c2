#include "services/compliance/requests/AntiRequests.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "services/compliance/settings/AntiSetting.h"

#include <fmt/core.h>

namespace OrlimGame::AntiAddiction::AntiRequests {
namespace {

void Send(Engine::HttpRequest request, Done done) {
    request.timeout = Timeout();
    if (auto setting = AntiSetting::Instance()) {
        request.authorityFile = setting->authorityFile;
    }
    auto finish = [done = std::move(done)](const Engine::HttpResponse& response) {
        AntiReply reply;
        reply.status = response.status;
        if (!response.error.empty()) {
            reply.error = response.error;
        } else {
            reply.text = response.body;
            if (response.status < 200 || response.status >= 300) {
                reply.error = fmt::format("HTTP status {}", response.status);
            }
        }
        if (done) {
            done(reply);
        }
    };
    auto* app = Engine::Application::Current();
    auto* http = app ? app->FindService<Engine::Http>() : nullptr;
    if (!http) {
        Engine::Log::Error("a compliance request was made without the HTTP service");
        finish(Engine::HttpResponse{.error = "no HTTP service"});
        return;
    }
    // The transport refuses any scheme but http and https, and completes such a request with its reason.
    http->Send(std::move(request), std::move(finish));
}

} // namespace

void Post(const std::string& address, const std::string& contentType, std::string body, Done done) {
    Engine::HttpRequest request{.method = Engine::HttpMethod::Post, .address = address, .body = std::move(body)};
    request.headers.emplace_back("Content-Type", contentType);
    Send(std::move(request), std::move(done));
}

void Get(const std::string& address, Done done) {
    Send(Engine::HttpRequest{.method = Engine::HttpMethod::Get, .address = address}, std::move(done));
}

float Timeout() {
    auto setting = AntiSetting::Instance();
    return setting && setting->requestTimeout > 0 ? setting->requestTimeout : 30.0f;
}

} // namespace OrlimGame::AntiAddiction::AntiRequests
