#pragma once

#include "engine/net/Http.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

/// One request as the transport carries it: the library's handle, what it sends and what has come back so far.
class HttpTransfer {
public:
    HttpTransfer(std::shared_ptr<HttpCall> call, int64_t sentAt, size_t bodyLimit);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Checks the request and sets the handle up to send it; returns why it cannot be sent, or nothing.
    std::string Prepare(const HttpRequest& request);
    /// The library's handle, or null for a refused request.
    void* Easy() const { return easy; }
    int64_t SentAt() const { return sentAt; }

    void Refuse(std::string error);
    /// Takes the transport's result code once the library is done with the request.
    void Finish(int result);
    /// Hands the response to the call on the main thread: the callback, then the waiters.
    void Complete();

    /// Library callbacks.
    void ReceiveHeader(std::string_view line);
    /// False once the body would pass its limit, which ends the transfer.
    bool ReceiveBody(std::string_view data);

private:
    struct Lists;

    std::shared_ptr<HttpCall> call;
    int64_t sentAt;
    size_t bodyLimit;
    bool tooLarge = false;
    void* easy = nullptr;
    std::unique_ptr<Lists> lists;
    HttpResponse response;
    std::string errorText;
};

} // namespace Engine
