#pragma once

#include <string>
#include <string_view>

namespace FennicGameService {

/// The two values the client keeps between runs: the login token, a secret in the protected store, and the tracking
/// service's client tag, in the stored preferences. Each is written and saved at once.
class StoredValues {
public:
    static constexpr const char* TokenKey = "FennicGame_Token";
    static constexpr const char* ClientTagKey = "FennicGame_ClientTag";

    StoredValues() = delete;

    /// The empty string when logged out. A token found in the plain preferences is moved into the protected store.
    static std::string Token();
    static void SetToken(std::string_view value);
    static std::string ClientTag();
    static void SetClientTag(std::string_view value);
};

} // namespace FennicGameService
