#pragma once

#include <string>
#include <string_view>

namespace FennicGameService::UserLogin {

/// What the login window remembers between runs, under the account store's keys "AccountSystem_account" and
/// "AccountSystem_password" (which the store's own prefix doubles). The account is plain; the password is a secret
/// and lives in the protected store. An empty value counts as absent.
class LoginMemory {
public:
    static constexpr const char* AccountKey = "AccountSystem_account";
    static constexpr const char* PasswordKey = "AccountSystem_password";

    LoginMemory() = delete;

    static std::string Account();
    static void SetAccount(std::string_view account);
    /// A password that an older build left in the plain preferences moves into the protected store first.
    static std::string Password();
    /// The empty text forgets the password.
    static void SetPassword(std::string_view password);
    /// The key as the stores hold it.
    static std::string StoredPasswordKey();
};

} // namespace FennicGameService::UserLogin
