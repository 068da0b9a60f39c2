#include "engine/net/CurlLibrary.h"

#include "engine/core/SharedLibrary.h"

#include <fmt/core.h>

#include <mutex>
#include <stdexcept>

namespace Engine {
namespace {

struct Loading {
    CurlLibrary library;
    std::string error;
};

Loading Open() {
    Loading loading;
    // The name of the ABI the headers describe.
    SharedLibrary shared("libcurl.so.4");
    CurlLibrary& library = loading.library;
    bool found = shared.Loaded();
#define QUARROW_CURL_FIND(field, function) found = found && shared.Find(library.field, #function);
    QUARROW_CURL_FUNCTIONS(QUARROW_CURL_FIND)
#undef QUARROW_CURL_FIND
    if (!found) {
        loading.error = fmt::format("the HTTP library is missing: {}", shared.Error());
    }
    return loading;
}

// Once for the process, as the library itself stays: a later run of the application finds it loaded.
const Loading& Loaded() {
    static std::once_flag once;
    static Loading loading;
    std::call_once(once, [] { loading = Open(); });
    return loading;
}

} // namespace

const CurlLibrary* CurlLibrary::Load(std::string& error) {
    const Loading& loading = Loaded();
    if (!loading.error.empty()) {
        error = loading.error;
        return nullptr;
    }
    return &loading.library;
}

const CurlLibrary& CurlLibrary::Get() {
    const Loading& loading = Loaded();
    if (!loading.error.empty()) {
        throw std::logic_error("the HTTP library is used without having been loaded");
    }
    return loading.library;
}

} // namespace Engine
