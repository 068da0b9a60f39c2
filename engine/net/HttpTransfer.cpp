#include "engine/net/HttpTransfer.h"

#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/WebAddress.h"

#include <fmt/core.h>

#include <cmath>

namespace Engine {
namespace {

constexpr long MaxRedirects = 20;

size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    static_cast<HttpTransfer*>(self)->ReceiveHeader(std::string_view(data, size * count));
    return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* self) {
    // Returning less than was given makes the library end the transfer.
    return static_cast<HttpTransfer*>(self)->ReceiveBody(std::string_view(data, size * count)) ? size * count : 0;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A name is a token of visible characters without a colon; a value may hold no line break. Either would let the
// text of a header start another header, or end the request's head early.
std::string CheckHeader(const HttpHeader& header) {
    const auto& [name, value] = header;
    if (name.empty()) {
        return "a header has an empty name";
    }
    for (unsigned char c : name) {
        if (c <= 0x20 || c >= 0x7f || c == ':') {
            return fmt::format("the header name \"{}\" holds a line break, a space, a colon or a control character",
                               name);
        }
    }
    for (char c : value) {
        if (c == '\r' || c == '\n' || c == '\0') {
            return fmt::format("the value of the header \"{}\" holds a line break", name);
        }
    }
    return {};
}

} // namespace

struct HttpTransfer::Lists {
    ~Lists() {
        // Only a request that reached the library has lists, so the library is loaded when there are any.
        if (headers || mime) {
            const CurlLibrary& curl = CurlLibrary::Get();
            curl.slistFreeAll(headers);
            curl.mimeFree(mime);
        }
    }
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    char error[CURL_ERROR_SIZE] = {};
};

HttpTransfer::HttpTransfer(std::shared_ptr<HttpCall> call, int64_t sentAt, size_t bodyLimit)
    : call(std::move(call)), sentAt(sentAt), bodyLimit(bodyLimit), lists(std::make_unique<Lists>()) {}

bool HttpTransfer::ReceiveBody(std::string_view data) {
    if (data.size() > bodyLimit - response.body.size()) {
        tooLarge = true;
        return false;
    }
    response.body.append(data);
    return true;
}

HttpTransfer::~HttpTransfer() {
    if (easy) {
        CurlLibrary::Get().easyCleanup(easy);
    }
}

std::string HttpTransfer::Prepare(const HttpRequest& request) {
    WebAddress address;
    std::string error;
    if (!ParseWebAddress(request.address, address, error)) {
        return error;
    }
    for (const auto& header : request.headers) {
        if (std::string fault = CheckHeader(header); !fault.empty()) {
            return fmt::format("{} (to {})", fault, request.address);
        }
    }
    // The parts of a form carry their own headers: their names and types may not break a line either.
    for (const auto& part : request.form) {
        for (const std::string* text : {&part.name, &part.fileName, &part.contentType}) {
            if (text->find_first_of("\r\n") != std::string::npos || text->find('\0') != std::string::npos) {
                return fmt::format("a part of the form has a line break in its name or type (to {})", request.address);
            }
        }
    }
    if (!std::isfinite(request.timeout) || request.timeout < 0) {
        return fmt::format("the time-out for {} is not a number of seconds", request.address);
    }
    if (request.method == HttpMethod::Get && (!request.body.empty() || !request.form.empty())) {
        return fmt::format("a GET carries no body (to {})", request.address);
    }
    if (!request.body.empty() && !request.form.empty()) {
        return fmt::format("a POST carries a body or a form, not both (to {})", request.address);
    }

    // Reading the address has loaded the library.
    const CurlLibrary& curl = CurlLibrary::Get();
    easy = curl.easyInit();
    if (!easy) {
        return "out of memory starting a request";
    }
    curl.easySetopt(easy, CURLOPT_ERRORBUFFER, lists->error);
    curl.easySetopt(easy, CURLOPT_URL, request.address.c_str());
    // These options carry the safety of the request: a library that refuses one does not get to send it. A
    // redirect may go on to http or https, but never from https down to http, where the headers travel in clear.
    const bool safe = curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                      curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                                      address.scheme == "https" ? "https" : "http,https") == CURLE_OK &&
                      curl.easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
                      curl.easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
                      (request.authorityFile.empty() ||
                       curl.easySetopt(easy, CURLOPT_CAINFO, request.authorityFile.c_str()) == CURLE_OK);
    if (!safe) {
        return fmt::format("the HTTP library cannot limit the protocols or check certificates (to {})",
                           request.address);
    }
    curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    // HTTP/1.1 keeps header names as the caller wrote them; the second version would lower their case.
    curl.easySetopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Dropping a request never waits for its name look-up to end.
    curl.easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // The system's authorities are its bundle file alone: with a folder beside it, the library would read them
    // again for every connection instead of keeping them.
    curl.easySetopt(easy, CURLOPT_CAPATH, nullptr);
    // A server that takes the connection and then goes silent would otherwise hold a call with no time-out for good:
    // the connection must come within half a minute, and a reply that stalls below a byte a second for a minute ends.
    curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, 30000L);
    curl.easySetopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl.easySetopt(easy, CURLOPT_LOW_SPEED_TIME, 60L);
    if (request.timeout > 0) {
        // Far beyond any run, and within the library's range.
        const double milliseconds = std::min(std::ceil(request.timeout * 1000.0), 1e15);
        curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(milliseconds));
    }
    curl.easySetopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl.easySetopt(easy, CURLOPT_HEADERDATA, this);
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl.easySetopt(easy, CURLOPT_WRITEDATA, this);

    bool hasType = false;
    bool hasExpect = false;
    bool hasAccept = false;
    for (const auto& [name, value] : request.headers) {
        hasType = hasType || SameName(name, "Content-Type");
        hasExpect = hasExpect || SameName(name, "Expect");
        hasAccept = hasAccept || SameName(name, "Accept");
        // "Name:" would remove the header; "Name;" is the library's way to send it with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        lists->headers = curl.slistAppend(lists->headers, line.c_str());
    }
    // The library's own defaults are left out, so what goes is what the caller set.
    if (!hasExpect) {
        lists->headers = curl.slistAppend(lists->headers, "Expect:");
    }
    if (!hasAccept) {
        lists->headers = curl.slistAppend(lists->headers, "Accept:");
    }
    if (request.method == HttpMethod::Post && request.form.empty() && !hasType) {
        lists->headers = curl.slistAppend(lists->headers, "Content-Type:");
    }
    curl.easySetopt(easy, CURLOPT_HTTPHEADER, lists->headers);

    if (request.method == HttpMethod::Get) {
        curl.easySetopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (request.form.empty()) {
        curl.easySetopt(easy, CURLOPT_POST, 1L);
        curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl.easySetopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    } else {
        lists->mime = curl.mimeInit(easy);
        for (const FormPart& part : request.form) {
            curl_mimepart* field = curl.mimeAddpart(lists->mime);
            curl.mimeName(field, part.name.c_str());
            curl.mimeData(field, part.data.data(), part.data.size());
            if (!part.fileName.empty()) {
                curl.mimeFilename(field, part.fileName.c_str());
            }
            if (!part.contentType.empty()) {
                curl.mimeType(field, part.contentType.c_str());
            }
        }
        curl.easySetopt(easy, CURLOPT_MIMEPOST, lists->mime);
    }
    return {};
}

void HttpTransfer::Refuse(std::string error) {
    response = {};
    response.error = std::move(error);
}

void HttpTransfer::Finish(int result) {
    const CurlLibrary& curl = CurlLibrary::Get();
    const auto code = static_cast<CURLcode>(result);
    if (code == CURLE_OK) {
        long status = 0;
        curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        return;
    }
    // A reply that did not come whole is no reply: only the reason is kept.
    std::string reason = tooLarge          ? fmt::format("the reply's body is larger than {} bytes", bodyLimit)
                         : lists->error[0] ? std::string(lists->error)
                                           : std::string(curl.easyStrerror(code));
    response = {};
    response.error = std::move(reason);
}

void HttpTransfer::Complete() {
    call->response = std::move(response);
    if (call->onDone) {
        auto onDone = std::move(call->onDone);
        try {
            onDone(call->response);
        } catch (const std::exception& error) {
            Log::Error("HTTP completion failed: {}", error.what());
        } catch (...) {
            Log::Error("HTTP completion failed");
        }
    }
    call->done.SetResult();
}

void HttpTransfer::ReceiveHeader(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    if (line.empty()) {
        return;
    }
    // Each reply of a redirect or an interim answer starts with its status line; only the last reply's headers stay.
    if (line.starts_with("HTTP/")) {
        response.headers.clear();
        return;
    }
    auto trim = [](std::string_view text) {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
        }
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
            text.remove_suffix(1);
        }
        return std::string(text);
    };
    if ((line.front() == ' ' || line.front() == '\t') && !response.headers.empty()) {
        response.headers.back().second += " " + trim(line);
        return;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return;
    }
    response.headers.emplace_back(std::string(line.substr(0, colon)), trim(line.substr(colon + 1)));
}

} // namespace Engine
