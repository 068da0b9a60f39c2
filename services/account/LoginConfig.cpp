#include "services/account/LoginConfig.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/AddressOpener.h"
#include "services/account/AccountLoginSettings.h"
#include "services/online/client/ServiceConfig.h"

namespace FennicGameService::UserLogin {

std::string LoginConfig::Origin(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) {
        return url;
    }
    const size_t path = url.find_first_of("/?#", scheme + 3);
    return path == std::string::npos ? url : url.substr(0, path);
}

void LoginConfig::UserAgreement() {
    PrvacyProlicy();
}

void LoginConfig::PrvacyProlicy() {
    auto settings = AccountLoginSettings::Instance();
    if (settings) {
        OpenURL(Origin(settings->webHost) + PrivacyPath);
    }
}

void LoginConfig::ForgotPassword() {
    auto config = ServiceConfig::Instance();
    if (config) {
        OpenURL(Origin(config->url) + RetrievePath);
    }
}

void LoginConfig::OpenURL(const std::string& url) {
    auto* app = Engine::Application::Current();
    auto* opener = app ? app->FindService<Engine::AddressOpener>() : nullptr;
    if (!opener) {
        Engine::Log::Error("nothing here opens web addresses: {}", url);
        return;
    }
    (void)opener->Open(url);
}

void UsersAndPrivacy::Describe(Engine::TypeBuilder<UsersAndPrivacy>& type) {
    type.Base<ALBaseObject>()
        .Method("ClickUserAgreementBtn", &UsersAndPrivacy::ClickUserAgreementBtn)
        .Method("ClickPrvacyProlicyBtn", &UsersAndPrivacy::ClickPrvacyProlicyBtn);
}

} // namespace FennicGameService::UserLogin
