#pragma once

#include "services/online/client/Responses.h"

#include <optional>
#include <string>

// The request bodies of the service modules: what the client sends, member by member. A member without a value is
// sent as null.

namespace FennicGameService {

struct AccountPasswordForm : BasePostForm {
    std::optional<int> operateType;
    std::optional<std::string> account;
    std::optional<std::string> password;

    static void Describe(Engine::TypeBuilder<AccountPasswordForm>& type);
};

struct AccountPasswordRegisterForm : AccountPasswordForm {
    std::optional<std::string> nickName;
    std::optional<std::string> phone;
    std::optional<std::string> captcha;

    AccountPasswordRegisterForm() = default;
    AccountPasswordRegisterForm(std::string account, std::string password, std::string nickname, std::string phone,
                                std::string captcha);
    /// Leaves the phone and the captcha without a value.
    AccountPasswordRegisterForm(std::string account, std::string password, std::string nickname);

    static void Describe(Engine::TypeBuilder<AccountPasswordRegisterForm>& type);
};

struct PhoneCaptchaRegisterForm : AccountPasswordForm {
    std::optional<std::string> captcha;

    PhoneCaptchaRegisterForm() = default;
    /// The phone number is the account.
    PhoneCaptchaRegisterForm(std::string phone, std::string captcha, std::string password);

    static void Describe(Engine::TypeBuilder<PhoneCaptchaRegisterForm>& type);
};

struct TokenForm : BasePostForm {
    std::optional<std::string> token;
    static void Describe(Engine::TypeBuilder<TokenForm>& type);
};

struct PhoneForm : BasePostForm {
    std::optional<std::string> phone;
    static void Describe(Engine::TypeBuilder<PhoneForm>& type);
};

struct SendSms_Phone_PostForm : BasePostForm {
    std::optional<std::string> phone;
    static void Describe(Engine::TypeBuilder<SendSms_Phone_PostForm>& type);
};

struct SendSms_Account_PostForm : BasePostForm {
    std::optional<std::string> account;
    static void Describe(Engine::TypeBuilder<SendSms_Account_PostForm>& type);
};

struct ModifyUserInfoPostForm : BasePostForm {
    std::optional<std::string> nickName;
    static void Describe(Engine::TypeBuilder<ModifyUserInfoPostForm>& type);
};

struct ModifyUserPostForm : BasePostForm {
    std::optional<std::string> captcha;
    std::optional<std::string> password;
    std::optional<std::string> phone;
    static void Describe(Engine::TypeBuilder<ModifyUserPostForm>& type);
};

struct EmailPostForm : BasePostForm {
    int pageIndex = 0;
    int pageSize = 0;
    static void Describe(Engine::TypeBuilder<EmailPostForm>& type);
};

struct SetEmailAlreadyPostForm : BasePostForm {
    std::optional<std::string> emailId;
    static void Describe(Engine::TypeBuilder<SetEmailAlreadyPostForm>& type);
};

struct NoticePostForm : BasePostForm {
    std::optional<std::string> id;
    int noticeShow = 0;
    int pageIndex = 0;
    int pageSize = 0;
    static void Describe(Engine::TypeBuilder<NoticePostForm>& type);
};

struct SensitiveWordPostForm : BasePostForm {
    std::optional<std::string> content;
    static void Describe(Engine::TypeBuilder<SensitiveWordPostForm>& type);
};

/// Base of the parameters of a tracking event.
struct BaseEventParm {
    static void Describe(Engine::TypeBuilder<BaseEventParm>& type);
};

struct EventParam : BaseEventParm {
    std::optional<std::string> channelName;
    std::optional<std::string> projectName;
    static void Describe(Engine::TypeBuilder<EventParam>& type);
};

struct TrackingPointData : BasePostForm {
    std::optional<EventParam> eventParams;
    std::optional<std::string> projectName;
    std::optional<std::string> eventId;
    static void Describe(Engine::TypeBuilder<TrackingPointData>& type);
};

} // namespace FennicGameService
