#include "services/online/modules/UserModule.h"

#include "services/online/client/LogUtils.h"
#include "services/online/client/StoredValues.h"

namespace FennicGameService {
namespace {

std::string Trimmed(std::string text) {
    const char* blank = " \t\r\n";
    const size_t first = text.find_first_not_of(blank);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

} // namespace

void UserModule::Login(const std::string& account, const std::string& password,
                       SuccessHandle<LoginSuccessResponse> successHandle, FailHandle failHandle) {
    AccountPasswordForm form;
    form.operateType = 0;
    form.account = account;
    form.password = password;
    Login(form, std::move(successHandle), std::move(failHandle));
}

void UserModule::Login(const AccountPasswordForm& form, SuccessHandle<LoginSuccessResponse> successHandle,
                       FailHandle failHandle) {
    PostData<LoginSuccessResponse>(
        "playerLogin", form,
        [self = Self<UserModule>(), successHandle, failHandle](const LoginSuccessResponse& reply) {
            // A success without the user record can't log anybody in.
            if (!reply.data || !reply.data->data) {
                FailResponse failure;
                failure.responseText = reply.responseText;
                if (failHandle) {
                    failHandle(failure);
                }
                return;
            }
            auto module = self.lock();
            if (!module) {
                return;
            }
            module->SetToken(reply.data->token);
            module->currentUserInfo = *reply.data->data;
            if (successHandle) {
                successHandle(reply);
            }
            LogUtils::Log("登录成功：");
        },
        failHandle);
}

void UserModule::LoginWithToken(const std::string& token, SuccessHandle<TokenLoginResponse> successHandle,
                                FailHandle failHandle) {
    TokenForm form;
    form.token = token;
    auto self = Self<UserModule>();
    auto failed = [self, failHandle](const FailResponse& failure) {
        if (auto module = self.lock()) {
            module->Logout();
        }
        if (failHandle) {
            failHandle(failure);
        }
    };
    PostData<TokenLoginResponse>(
        "getUserInfoByToken", form,
        [self, successHandle, failed](const TokenLoginResponse& reply) {
            if (!reply.data || !reply.data->data) {
                FailResponse failure;
                failure.responseText = reply.responseText;
                failed(failure);
                return;
            }
            if (auto module = self.lock()) {
                module->currentUserInfo = *reply.data->data;
            }
            if (successHandle) {
                successHandle(reply);
            }
        },
        failed);
}

void UserModule::Register(const AccountPasswordRegisterForm& form, SuccessHandle<SuccessResponse> successHandle,
                          FailHandle failHandle) {
    PostData<SuccessResponse>("register", form, std::move(successHandle), std::move(failHandle));
}

void UserModule::Register(const PhoneCaptchaRegisterForm& form, SuccessHandle<SuccessResponse> successHandle,
                          FailHandle failHandle) {
    PostData<SuccessResponse>("userRegister", form, std::move(successHandle), std::move(failHandle));
}

void UserModule::SendSms(const PhoneForm& form, SuccessHandle<SuccessResponse> successHandle, FailHandle failHandle) {
    PostData<SuccessResponse>("sendSms", form, std::move(successHandle), std::move(failHandle));
}

void UserModule::ModifyUserInfo(const ModifyUserInfoPostForm& form, SuccessHandle<SuccessResponse> successHandle,
                                FailHandle failHandle) {
    PostData<SuccessResponse>("modifyUserInfo", form, std::move(successHandle), std::move(failHandle));
}

void UserModule::ModifyUser(const ModifyUserPostForm& form, SuccessHandle<SuccessResponse> successHandle,
                            FailHandle failHandle) {
    PostData<SuccessResponse>("ModifyUser", form, std::move(successHandle), std::move(failHandle));
}

void UserModule::Logout() {
    currentUserInfo.reset();
    SetToken("");
}

std::string UserModule::UserId() const {
    return currentUserInfo ? currentUserInfo->userId : std::string();
}

std::string UserModule::NickName() const {
    return currentUserInfo ? currentUserInfo->nickName : std::string();
}

std::string UserModule::PlatformId() const {
    return currentUserInfo ? currentUserInfo->platformId : std::string();
}

bool UserModule::IsUserRegistration() const {
    return currentUserInfo && currentUserInfo->identity.has_value();
}

std::string UserModule::BirthDay() const {
    if (!IsUserRegistration()) {
        return {};
    }
    std::string reason;
    std::optional<Engine::Node> tree = OrlimGame::JsonUtil::TryFromJson(*currentUserInfo->identity, reason);
    if (!tree || !tree->IsMap()) {
        return {};
    }
    for (const auto& [name, value] : tree->Entries()) {
        if (Trimmed(name) == "Anti_BirthDay" && value.IsScalar()) {
            return Trimmed(value.Scalar());
        }
    }
    return {};
}

std::string UserModule::Token() const {
    return StoredValues::Token();
}

void UserModule::SetToken(std::string_view value) {
    StoredValues::SetToken(value);
}

} // namespace FennicGameService
