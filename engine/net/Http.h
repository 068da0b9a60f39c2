#pragma once

#include "engine/core/Completion.h"
#include "engine/core/Delegate.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Application;

enum class HttpMethod { Get, Post };

/// A name and a value of a header, sent exactly as given.
using HttpHeader = std::pair<std::string, std::string>;

/// One part of a multipart form.
struct FormPart {
    std::string name;
    std::string data;
    /// Makes the part a file; empty for a plain field.
    std::string fileName;
    /// Empty: the part carries no content type of its own.
    std::string contentType;
};

/// What to send. A POST carries `body`, or `form` as a multipart body; a GET carries neither.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string address;
    /// Sent in this order with these names; the transport adds only what the protocol needs (host, length).
    std::vector<HttpHeader> headers;
    std::string body;
    std::vector<FormPart> form;
    /// Seconds for the whole request, redirects included; 0 waits for as long as the server keeps it going.
    float timeout = 0;
    /// A file of certificate authorities to trust in place of the system's. Certificates are always checked.
    std::string authorityFile;
};

/// What came back: a whole reply, or the reason there is none.
struct HttpResponse {
    /// The status of the last reply, after redirects; 0 when `error` is set.
    int status = 0;
    /// The last reply's headers, in the order they came.
    std::vector<HttpHeader> headers;
    std::string body;
    /// Empty when a reply came, whatever its status; otherwise why none did.
    std::string error;

    /// The first header of that name, compared without regard to case; empty when there is none.
    std::string Header(std::string_view name) const;
};

/// One request in flight. It completes once, on the main thread, in a frame after the one that sent it.
class HttpCall {
public:
    bool IsDone() const { return done.IsDone(); }
    /// Meaningful once done.
    const HttpResponse& Response() const { return response; }
    /// Awaitable; resumes early in the frame in which the call completed.
    Completion<>& Done() { return done; }

private:
    friend class Http;
    friend class HttpTransfer;
    HttpResponse response;
    Delegate<void(const HttpResponse&)> onDone;
    Completion<> done;
};

/// The application's HTTP client: requests run side by side and are advanced once a frame by Step. Only http and
/// https are spoken, redirects included; quitting drops the requests still in flight without waiting for them.
class Http {
public:
    /// Replies whose body would pass this many bytes end as errors, so that a server cannot fill the memory.
    static constexpr size_t DefaultBodyLimit = size_t(64) << 20;

    explicit Http(size_t bodyLimit = DefaultBodyLimit);
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    /// Starts a request; never completes inside the call. A request that cannot be sent (a malformed address, a
    /// header with a line break) is not sent and completes with the reason in `error`. `onDone`, when given, runs
    /// on completion, before the call's waiters resume; bound with Bind(this, ...), it is skipped once its target is
    /// gone.
    std::shared_ptr<HttpCall> Send(HttpRequest request, Delegate<void(const HttpResponse&)> onDone = {});

    /// Advances the transfers and completes the finished calls; run once a frame, in FramePhase::Platform.
    void Step();

private:
    struct Transfers;
    std::unique_ptr<Transfers> transfers;
};

/// Adds the Http service to the application and steps it in FramePhase::Platform.
Http& AddHttp(Application& app);

} // namespace Engine
