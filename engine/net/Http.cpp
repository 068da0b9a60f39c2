/*
 * Drives HTTP requests through one libcurl multi handle, with a list of transfers in flight and a
 * list of ended ones. Send prepares a transfer and puts it in the first list, or in the second
 * when it is refused, so failures are delivered the same way as replies. Step lets the library
 * work, moves ended transfers across and completes those sent in an earlier frame. The multi
 * handle is made on the first Send and torn down with the transfers.
 */
#include "engine/net/Http.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpTransfer.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The lengths must match first, since std::equal reads as many characters of `name` as
        // `key` has.
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return value;
        }
    }
    return {};
}

struct Http::Transfers {
    ~Transfers() {
        if (!multi) {
            return;
        }
        // Quitting waits for nobody: transfers in flight are dropped, their calls never complete.
        const CurlLibrary& curl = CurlLibrary::Get();
        for (auto& transfer : active) {
            curl.multiRemoveHandle(multi, transfer->Easy());
        }
        // Destroying a transfer cleans up its easy handle, so this comes after the handles leave
        // the multi handle and before the library's global state ends.
        active.clear();
        finished.clear();
        curl.multiCleanup(multi);
        curl.globalCleanup();
    }

    /// The library's handle on every transfer, made at the first request; null, with why, when it can't be had.
    CURLM* Multi(std::string& error) {
        // An existing handle is returned with `error` untouched, which Send relies on to tell
        // success.
        if (multi || !CurlLibrary::Load(error)) {
            return multi;
        }
        const CurlLibrary& curl = CurlLibrary::Get();
        if (curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            error = "the HTTP library could not start";
            return nullptr;
        }
        multi = curl.multiInit();
        if (!multi) {
            // Balances globalInit; `multi` stays null, so the next Send tries the start again.
            curl.globalCleanup();
            error = "the HTTP library could not start";
        }
        return multi;
    }

    /// The frame a call is sent in; its completion waits for a later one.
    int64_t Now() const {
        if (Application* app = Application::Current()) {
            return app->FrameCount();
        }
        // Without an application, steps stand in for frames: a call sent after step 3 records 3,
        // and the next Step counts to 4 before comparing, so 3 < 4 lets it complete.
        return steps;
    }

    CURLM* multi = nullptr;
    size_t bodyLimit = 0;
    std::vector<std::unique_ptr<HttpTransfer>> active;
    std::vector<std::unique_ptr<HttpTransfer>> finished;
    int64_t steps = 0;
};

Http::Http(size_t bodyLimit) : transfers(std::make_unique<Transfers>()) {
    transfers->bodyLimit = bodyLimit;
}

// Defined here, where Transfers is a complete type that the unique_ptr can delete.
Http::~Http() = default;

std::shared_ptr<HttpCall> Http::Send(HttpRequest request, Delegate<void(const HttpResponse&)> onDone) {
    auto call = std::make_shared<HttpCall>();
    call->onDone = std::move(onDone);
    auto transfer = std::make_unique<HttpTransfer>(call, transfers->Now(), transfers->bodyLimit);
    std::string error;
    CURLM* multi = transfers->Multi(error);
    if (multi) {
        error = transfer->Prepare(request);
    }
    // The empty error is tested first because Get throws when the library failed to load.
    if (error.empty() && CurlLibrary::Get().multiAddHandle(multi, transfer->Easy()) != CURLM_OK) {
        error = "the request could not be started";
    }
    if (!error.empty()) {
        Log::Error("HTTP request not sent: {}", error);
        transfer->Refuse(std::move(error));
        transfers->finished.push_back(std::move(transfer));
    } else {
        transfers->active.push_back(std::move(transfer));
    }
    return call;
}

void Http::Step() {
    Transfers& state = *transfers;
    ++state.steps;
    // Refused calls may be waiting with no library loaded, so it is touched only for transfers in
    // flight.
    if (!state.active.empty()) {
        const CurlLibrary& curl = CurlLibrary::Get();
        int running = 0;
        curl.multiPerform(state.multi, &running);
        int left = 0;
        while (CURLMsg* message = curl.multiInfoRead(state.multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            auto found = std::find_if(state.active.begin(), state.active.end(),
                                      [&](const auto& transfer) { return transfer->Easy() == message->easy_handle; });
            if (found == state.active.end()) {
                continue;
            }
            // Copied out now, as removing the handle below invalidates the message.
            const CURLcode result = message->data.result;
            std::unique_ptr<HttpTransfer> transfer = std::move(*found);
            state.active.erase(found);
            curl.multiRemoveHandle(state.multi, transfer->Easy());
            transfer->Finish(result);
            state.finished.push_back(std::move(transfer));
        }
    }
    if (state.finished.empty()) {
        return;
    }
    // Calls sent in this frame wait for the next, so that no completion ever comes inside the sending frame.
    const int64_t now = state.Now();
    // Due calls leave `finished` before any completes: a callback may Send again, and a refused
    // request would grow the list during the loop.
    std::vector<std::unique_ptr<HttpTransfer>> due;
    std::vector<std::unique_ptr<HttpTransfer>> later;
    for (auto& transfer : state.finished) {
        (transfer->SentAt() < now ? due : later).push_back(std::move(transfer));
    }
    state.finished = std::move(later);
    for (auto& transfer : due) {
        transfer->Complete();
    }
}

Http& AddHttp(Application& app) {
    Http& http = app.AddService(std::make_shared<Http>());
    // The step holds only a reference, so the service must live as long as the steps run.
    app.AddFrameStep(FramePhase::Platform, [&http] { http.Step(); });
    return http;
}

} // namespace Engine
