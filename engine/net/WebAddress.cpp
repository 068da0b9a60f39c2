/*
 * Splits an address with libcurl's URL parser and accepts it only if it is http or https and names
 * a host. The text is screened byte by byte, the library loaded, the address parsed and its parts
 * checked, in that order; the first step that fails sets the error and ends the call.
 */
#include "engine/net/WebAddress.h"

#include "engine/net/CurlLibrary.h"

#include <fmt/core.h>

#include <memory>

namespace Engine {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { CurlLibrary::Get().urlCleanup(url); }
};
struct TextDeleter {
    void operator()(char* text) const { CurlLibrary::Get().free(text); }
};

std::string Part(CURLU* url, CURLUPart which) {
    char* raw = nullptr;
    // A part the address lacks comes back as an error code or null, and either becomes an empty
    // string for the caller to test.
    if (CurlLibrary::Get().urlGet(url, which, &raw, 0) != CURLUE_OK || !raw) {
        return {};
    }
    std::unique_ptr<char, TextDeleter> text(raw);
    return text.get();
}

} // namespace

bool ParseWebAddress(std::string_view address, WebAddress& parsed, std::string& error) {
    // Read as unsigned, since a signed char would make bytes from 0x80 up negative and refuse
    // UTF-8 text.
    for (unsigned char c : address) {
        if (c <= 0x20 || c == 0x7f) {
            error = fmt::format("the address \"{}\" holds a space or a control character", address);
            return false;
        }
    }
    const CurlLibrary* curl = CurlLibrary::Load(error);
    if (!curl) {
        return false;
    }
    std::unique_ptr<CURLU, UrlDeleter> url(curl->url());
    if (!url) {
        error = "out of memory reading an address";
        return false;
    }
    // A string_view need not end in a null character, which urlSet relies on.
    const std::string text(address);
    // Any scheme is read here, so that the refusal of one that is not http or https can say so.
    CURLUcode code = curl->urlSet(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (code != CURLUE_OK) {
        error = fmt::format("\"{}\" is not a web address: {}", address, curl->urlStrerror(code));
        return false;
    }
    parsed.scheme = Part(url.get(), CURLUPART_SCHEME);
    parsed.host = Part(url.get(), CURLUPART_HOST);
    if (parsed.scheme != "http" && parsed.scheme != "https") {
        error = fmt::format("\"{}\" is not an http or https address", address);
        return false;
    }
    if (parsed.host.empty()) {
        error = fmt::format("the address \"{}\" names no host", address);
        return false;
    }
    return true;
}

} // namespace Engine
