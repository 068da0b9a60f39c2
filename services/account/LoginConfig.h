#pragma once

#include "services/account/ALKit.h"

#include <string>

namespace FennicGameService::UserLogin {

/// The pages the login links to, opened in the system browser: the agreement and the privacy policy on the maker's
/// web host, the password recovery on the service's host.
class LoginConfig {
public:
    LoginConfig() = delete;

    static constexpr const char* PrivacyPath = "/Privacy/Web/privacy_cn.htm";
    static constexpr const char* RetrievePath = "/serverstore/service/#/retrieve";

    /// Both open the privacy page, which holds the agreement too.
    static void UserAgreement();
    static void PrvacyProlicy();
    static void ForgotPassword();
    /// Only http and https addresses open.
    static void OpenURL(const std::string& url);
    /// The scheme, host and port of an address, without its path.
    static std::string Origin(const std::string& url);
};

/// The agreement and privacy buttons of a template.
class UsersAndPrivacy : public ALBaseObject {
public:
    void ClickUserAgreementBtn() { LoginConfig::UserAgreement(); }
    void ClickPrvacyProlicyBtn() { LoginConfig::PrvacyProlicy(); }

    static void Describe(Engine::TypeBuilder<UsersAndPrivacy>& type);
};

} // namespace FennicGameService::UserLogin
