#pragma once

#include "services/online/modules/BaseModule.h"
#include "services/online/modules/ServiceForms.h"
#include "services/online/modules/ServiceReplies.h"

#include <optional>

namespace FennicGameService {

/// The player's account: logins, registration, SMS, changes to the user record, and who is logged in.
class UserModule : public BaseModule {
public:
    /// A success stores the reply's token and user record; a reply without a user record fails. A failure changes
    /// nothing.
    void Login(const std::string& account, const std::string& password,
               SuccessHandle<LoginSuccessResponse> successHandle, FailHandle failHandle);
    void Login(const AccountPasswordForm& form, SuccessHandle<LoginSuccessResponse> successHandle,
               FailHandle failHandle);
    /// A failure, of any kind, logs the player out before the failure callback runs.
    void LoginWithToken(const std::string& token, SuccessHandle<TokenLoginResponse> successHandle,
                        FailHandle failHandle);
    void Register(const AccountPasswordRegisterForm& form, SuccessHandle<SuccessResponse> successHandle,
                  FailHandle failHandle);
    void Register(const PhoneCaptchaRegisterForm& form, SuccessHandle<SuccessResponse> successHandle,
                  FailHandle failHandle);
    void SendSms(const PhoneForm& form, SuccessHandle<SuccessResponse> successHandle, FailHandle failHandle);
    void ModifyUserInfo(const ModifyUserInfoPostForm& form, SuccessHandle<SuccessResponse> successHandle,
                        FailHandle failHandle);
    void ModifyUser(const ModifyUserPostForm& form, SuccessHandle<SuccessResponse> successHandle,
                    FailHandle failHandle);

    /// Forgets the user record and the stored token.
    void Logout();
    void SetUserData(UserInfoData userInfoData) { currentUserInfo = std::move(userInfoData); }
    const std::optional<UserInfoData>& CurrentUserInfo() const { return currentUserInfo; }
    void SetCurrentUserInfo(std::optional<UserInfoData> value) { currentUserInfo = std::move(value); }

    /// Members of the current user; empty while nobody is logged in.
    std::string UserId() const;
    std::string NickName() const;
    std::string PlatformId() const;
    /// Whether the current user registered a real name.
    bool IsUserRegistration() const;
    /// The "Anti_BirthDay" member of the current user's identity; empty when there is none.
    std::string BirthDay() const;

    /// The stored login token, empty when logged out; setting it saves at once.
    std::string Token() const;
    void SetToken(std::string_view value);

private:
    std::optional<UserInfoData> currentUserInfo;
};

} // namespace FennicGameService
