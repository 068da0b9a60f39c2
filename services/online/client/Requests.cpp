/*
 * Turns each kind of request into an engine HTTP request and its answer into a RequestOverData.
 * The OnSendImplement overrides differ in method, body and headers, and all end in Transmit, which
 * adds the time-out and authorities, sends, logs the outcome and calls the callback. Failures take
 * the same way back as replies, so a caller has one place to look.
 */
#include "services/online/client/Requests.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "services/online/client/JsonUtil.h"
#include "services/online/client/LogUtils.h"
#include "services/online/client/ServiceConfig.h"
#include "services/online/client/StoredValues.h"

#include <algorithm>

namespace FennicGameService {

void BaseRequest::Transmit(Engine::HttpRequest request, std::string kind, bool bytes, Done done) {
    // Replaces whatever time-out the caller put into the request.
    request.timeout = TimeoutSeconds;
    if (auto config = ServiceConfig::Instance()) {
        request.authorityFile = config->authorityFile;
    }
    // Copied now because the request is moved into Send below, while the log lines in finish still
    // need the address.
    const std::string url = request.address;
    auto finish = [kind, url, bytes, done = std::move(done)](const Engine::HttpResponse& response) {
        RequestOverData data;
        if (!response.error.empty()) {
            LogUtils::Log(kind + url + "请求失败：" + response.error);
            // The message stays unset, which marks that no reply came; ErrorMessage returns this
            // text first.
            data.error = response.error;
        } else if (bytes) {
            // Only the size is logged, as the body may be binary.
            LogUtils::Log(kind + url + "请求返回byte数量：" + std::to_string(response.body.size()));
            // Kept for its status: a 404 also lands here, with an empty error, and is told from a
            // success only later, in ErrorMessage.
            data.message = response;
            data.responseBytes = response.body;
        } else {
            LogUtils::Log(kind + url + "请求返回：" + JsonUtil::MaskSecrets(response.body));
            data.message = response;
            data.responseText = response.body;
        }
        // Called without a test, so it must not be empty. PostTo meets this by wrapping the
        // caller's callback in a lambda of its own.
        done(std::move(data));
    };
    auto* app = Engine::Application::Current();
    auto* http = app ? app->FindService<Engine::Http>() : nullptr;
    if (!http) {
        Engine::Log::Error("a service request was made without the HTTP service");
        // Goes through finish so that the caller hears of the failure as it would of a transport
        // error, instead of waiting for an answer.
        finish(Engine::HttpResponse{.error = "no HTTP service"});
        return;
    }
    http->Send(std::move(request), std::move(finish));
}

void JsonRequest::OnSendImplement(const std::string& url, Done done) {
    // The body may hold a password or captcha, so it is masked for the log; the request itself
    // carries jsonData unchanged.
    LogUtils::Log("[Json]url请求：" + url + "===" + JsonUtil::MaskSecrets(jsonData));
    Engine::HttpRequest request{.method = Engine::HttpMethod::Post, .address = url, .body = jsonData};
    request.headers.emplace_back("Content-Type", "application/json");
    // A virtual call, through which TrackingJsonRequest adds its tag without repeating the send.
    OnSetHeader(request.headers);
    Transmit(std::move(request), "[Json]", false, std::move(done));
}

void JsonRequest::OnSetHeader(std::vector<Engine::HttpHeader>& headers) const {
    if (!Token.empty()) {
        headers.emplace_back("token", Token);
    }
}

std::string TrackingJsonRequest::ClientTag() {
    return StoredValues::ClientTag();
}

void TrackingJsonRequest::SetClientTag(std::string_view value) {
    StoredValues::SetClientTag(value);
}

void TrackingJsonRequest::OnSetHeader(std::vector<Engine::HttpHeader>& headers) const {
    // The base call keeps the login token; without it this override would send the tag alone.
    JsonRequest::OnSetHeader(headers);
    if (std::string tag = ClientTag(); !tag.empty()) {
        headers.emplace_back("Client-Tag", std::move(tag));
    }
}

void MultiRequest::OnSendImplement(const std::string& url, Done done) {
    LogUtils::Log("[Multi]url请求：" + url);
    // The content is copied, not moved, so the request object still holds its parts and headers
    // after the send.
    Engine::HttpRequest request{.method = Engine::HttpMethod::Post, .address = url, .headers = content.headers};
    request.form = content.parts;
    const bool named = std::any_of(request.headers.begin(), request.headers.end(),
                                   [](const Engine::HttpHeader& header) { return header.first == "token"; });
    if (!named && !Token.empty()) {
        request.headers.emplace_back("token", Token);
    }
    Transmit(std::move(request), "[Multi]", false, std::move(done));
}

void DownLoadRequest::OnSendImplement(const std::string& url, Done done) {
    LogUtils::Log("[Download]url请求：" + url);
    Transmit(Engine::HttpRequest{.method = Engine::HttpMethod::Get, .address = url}, "[Download]",
             downLoadType == DownLoadType::ByteArray, std::move(done));
}

} // namespace FennicGameService
