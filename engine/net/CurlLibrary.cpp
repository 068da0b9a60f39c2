#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <mutex>
#include <stdexcept>

namespace Engine {
namespace {

// The name the library's runtime package installs it under, for the ABI the headers describe.
constexpr const char* libraryName = "libcurl.so.4";

struct Loading {
    CurlLibrary library;
    std::string error;
};

Loading Open() {
    Loading loading;
    void* handle = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        loading.error = fmt::format("the HTTP library can't be loaded: {}", why ? why : libraryName);
        return loading;
    }
    CurlLibrary& library = loading.library;
#define QUARROW_CURL_FIND(field, function)                                                                             \
    library.field = reinterpret_cast<decltype(library.field)>(dlsym(handle, #function));                               \
    if (!library.field) {                                                                                              \
        loading.error = fmt::format("the HTTP library {} lacks {}", libraryName, #function);                           \
        return loading;                                                                                                \
    }
    QUARROW_CURL_FUNCTIONS(QUARROW_CURL_FIND)
#undef QUARROW_CURL_FIND
    return loading;
}

// Once for the process, like the library's own global state: a later run of the application finds it loaded.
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
