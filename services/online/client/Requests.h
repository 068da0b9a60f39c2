#pragma once

#include "engine/net/Http.h"
#include "services/online/client/Responses.h"

#include <functional>
#include <string>
#include <vector>

namespace FennicGameService {

/// One request to the service, alive for one send. Every send has the client's time-out and is checked against the
/// configured authorities.
class BaseRequest {
public:
    using Done = std::function<void(RequestOverData)>;
    /// How the manager turns what came back into a reply record.
    enum class Reading { Json, Common };

    /// Seconds after which a stalled request ends as a transport failure.
    static constexpr float TimeoutSeconds = 30;

    virtual ~BaseRequest() = default;

    /// The login token to send; empty until the manager sets it.
    std::string Token;

    /// Sends to the full address; `done` runs once, on the main thread, in a later frame.
    void Send(const std::string& url, Done done) { OnSendImplement(url, std::move(done)); }
    Reading ReplyReading() const { return OnReplyReading(); }

protected:
    virtual void OnSendImplement(const std::string& url, Done done) = 0;
    virtual Reading OnReplyReading() const { return Reading::Json; }

    /// Sends `request`, logging under `kind` ("[Json]"...); `bytes` keeps the body as bytes rather than text.
    static void Transmit(Engine::HttpRequest request, std::string kind, bool bytes, Done done);
};

/// A POST of a JSON text, with the login token as the header `token`.
class JsonRequest : public BaseRequest {
public:
    explicit JsonRequest(std::string jsonData) : jsonData(std::move(jsonData)) {}

protected:
    void OnSendImplement(const std::string& url, Done done) override;
    virtual void OnSetHeader(std::vector<Engine::HttpHeader>& headers) const;

    std::string jsonData;
};

/// A JSON POST to the tracking service, which also carries the client tag it handed out.
class TrackingJsonRequest : public JsonRequest {
public:
    using JsonRequest::JsonRequest;

    /// The stored tag, empty while none was handed out; setting it saves at once.
    static std::string ClientTag();
    static void SetClientTag(std::string_view value);

protected:
    void OnSetHeader(std::vector<Engine::HttpHeader>& headers) const override;
};

/// The body of a multipart POST: its parts and the form's own headers.
struct MultipartContent {
    std::vector<Engine::FormPart> parts;
    std::vector<Engine::HttpHeader> headers;
};

/// A multipart POST, such as an upload; the token joins the form's headers unless the form names one already.
class MultiRequest : public BaseRequest {
public:
    explicit MultiRequest(MultipartContent content) : content(std::move(content)) {}

protected:
    void OnSendImplement(const std::string& url, Done done) override;

    MultipartContent content;
};

enum class DownLoadType { String = 0, ByteArray = 1 };

/// A GET whose reply is taken as it comes, as text or as bytes; it carries no token.
class DownLoadRequest : public BaseRequest {
public:
    explicit DownLoadRequest(DownLoadType downLoadType) : downLoadType(downLoadType) {}

protected:
    void OnSendImplement(const std::string& url, Done done) override;
    Reading OnReplyReading() const override { return Reading::Common; }

    DownLoadType downLoadType;
};

} // namespace FennicGameService
