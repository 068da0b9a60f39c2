#pragma once

#include <curl/curl.h>

#include <string>

namespace Engine {

// Each function of the HTTP library that the engine calls: the name it is called by here, and the library's own.
#define QUARROW_CURL_FUNCTIONS(X)                                                                                      \
    X(globalInit, curl_global_init)                                                                                    \
    X(globalCleanup, curl_global_cleanup)                                                                              \
    X(multiInit, curl_multi_init)                                                                                      \
    X(multiCleanup, curl_multi_cleanup)                                                                                \
    X(multiAddHandle, curl_multi_add_handle)                                                                           \
    X(multiRemoveHandle, curl_multi_remove_handle)                                                                     \
    X(multiPerform, curl_multi_perform)                                                                                \
    X(multiInfoRead, curl_multi_info_read)                                                                             \
    X(easyInit, curl_easy_init)                                                                                        \
    X(easyCleanup, curl_easy_cleanup)                                                                                  \
    X(easySetopt, curl_easy_setopt)                                                                                    \
    X(easyGetinfo, curl_easy_getinfo)                                                                                  \
    X(easyStrerror, curl_easy_strerror)                                                                                \
    X(slistAppend, curl_slist_append)                                                                                  \
    X(slistFreeAll, curl_slist_free_all)                                                                               \
    X(mimeInit, curl_mime_init)                                                                                        \
    X(mimeAddpart, curl_mime_addpart)                                                                                  \
    X(mimeName, curl_mime_name)                                                                                        \
    X(mimeData, curl_mime_data)                                                                                        \
    X(mimeFilename, curl_mime_filename)                                                                                \
    X(mimeType, curl_mime_type)                                                                                        \
    X(mimeFree, curl_mime_free)                                                                                        \
    X(url, curl_url)                                                                                                   \
    X(urlCleanup, curl_url_cleanup)                                                                                    \
    X(urlSet, curl_url_set)                                                                                            \
    X(urlGet, curl_url_get)                                                                                            \
    X(urlStrerror, curl_url_strerror)                                                                                  \
    X(free, curl_free)

/// The HTTP library, loaded at the first request or address read rather than with the program: it and the TLS,
/// Kerberos and directory libraries it stands on are two dozen, and loading them took a tenth of the game's
/// start-up for a game that may send nothing all session. Loaded once for the process and never let go.
struct CurlLibrary {
#define QUARROW_CURL_FIELD(field, function) decltype(&::function) field = nullptr;
    QUARROW_CURL_FUNCTIONS(QUARROW_CURL_FIELD)
#undef QUARROW_CURL_FIELD

    /// The library, loaded on the first call; null, with why in `error`, when it can't be. Its global state is
    /// the caller's to start and end (`globalInit`, `globalCleanup`).
    static const CurlLibrary* Load(std::string& error);
    /// The library, once a Load has succeeded.
    static const CurlLibrary& Get();
};

} // namespace Engine
