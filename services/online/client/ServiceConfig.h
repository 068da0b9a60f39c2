#pragma once

#include "framework/core/settings/BaseSettingsAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace FennicGameService {

/// The online client's settings asset, "ServiceConfig": where the service is and what its methods are called.
class ServiceConfig : public OrlimGame::BaseSettingsAsset {
public:
    bool showLog = false;
    /// The service root, an https address.
    std::string url;
    std::string projectName = "fennic";
    std::string noticePostName = "getDravoNotice";
    std::string codePostName = "sendSms";
    std::string emilPostName = "getEmail";
    std::string emilAlreadyPostName = "postEmailAlready";
    std::string responseCode_Success = "200";
    std::vector<std::string> ignoreTokenMethods;
    /// A file of certificate authorities to trust in place of the system's, as for a development server; empty for
    /// the system's. The server's certificate is checked either way.
    std::string authorityFile;

    /// The asset of the running application, loaded on first use and kept; loaded again while it is missing.
    static std::shared_ptr<ServiceConfig> Instance();

    static void Describe(Engine::TypeBuilder<ServiceConfig>& type);
};

/// The input rules of the account forms, "ServiceFormatConfig": each test is a regular-expression search, so a
/// pattern without anchors matches a part of the text.
class ServiceFormatConfig : public OrlimGame::BaseSettingsAsset {
public:
    std::string phoneRegex = R"(^1(3[0-9]|4[01456879]|5[0-35-9]|6[2567]|7[0-8]|8[0-9]|9[0-35-9])\d{8}$)";
    std::string captchaRegex = R"(\d{6})";
    std::string mailRegex = R"(^\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*$)";
    std::string idCardRegex = R"((^\d{15}$)|(^\d{18}$)|(^\d{17}(\d|X|x)$))";
    std::string postalRegex = R"(^[0-9]\d{5}$)";
    std::string accountRegex = R"(^[a-zA-Z0-9_]{5,15}$)";
    std::string passwordRegex = R"(^[a-zA-Z0-9_]{8,15}$)";

    /// Loaded and kept like `ServiceConfig::Instance`.
    static std::shared_ptr<ServiceFormatConfig> Instance();

    bool CheckMatchForPhone(const std::string& phone) const { return IsMatch(phone, phoneRegex); }
    bool CheckMatchForCaptcha(const std::string& captcha) const { return IsMatch(captcha, captchaRegex); }
    bool CheckMatchForMail(const std::string& mail) const { return IsMatch(mail, mailRegex); }
    bool CheckMatchForIdCard(const std::string& idCard) const { return IsMatch(idCard, idCardRegex); }
    bool CheckMatchForPostal(const std::string& postal) const { return IsMatch(postal, postalRegex); }
    bool CheckMatchForAccount(const std::string& account) const { return IsMatch(account, accountRegex); }
    bool CheckMatchForPassWord(const std::string& password) const { return IsMatch(password, passwordRegex); }

    /// Whether the pattern finds a match anywhere in the text; a pattern that does not compile is logged and
    /// matches nothing.
    static bool IsMatch(const std::string& str, const std::string& pattern);

    static void Describe(Engine::TypeBuilder<ServiceFormatConfig>& type);
};

} // namespace FennicGameService
