#pragma once

#include "services/online/modules/BaseModule.h"
#include "services/online/modules/ServiceForms.h"
#include "services/online/modules/ServiceReplies.h"

// The modules that carry messages to the player: SMS captchas, the mail list and the notice list. Their method names
// are read from the settings at each call.

namespace FennicGameService {

class CaptchaModule : public BaseModule {
public:
    std::string CodePath() const;
    void SendSmsByPhone(const std::string& phone, SuccessHandle<SendSmsSuccessResponse> successHandle,
                        FailHandle failHandle);
    void SendSmsByPhone(const SendSms_Phone_PostForm& form, SuccessHandle<SendSmsSuccessResponse> successHandle,
                        FailHandle failHandle);
    void SendSmsByAccount(const std::string& account, SuccessHandle<SendSmsSuccessResponse> successHandle,
                          FailHandle failHandle);
    void SendSmsByAccount(const SendSms_Account_PostForm& form, SuccessHandle<SendSmsSuccessResponse> successHandle,
                          FailHandle failHandle);
};

class EMailModule : public BaseModule {
public:
    std::string EmailPath() const;
    std::string EmailSetAlreadyPath() const;
    void GetEmail(int pageIndex, int pageSize, SuccessHandle<GetEMailSuccessResponse> successHandle,
                  FailHandle failHandle);
    void GetEmail(const EmailPostForm& form, SuccessHandle<GetEMailSuccessResponse> successHandle,
                  FailHandle failHandle);
    void SetEmailAlready(const std::string& emailId, SuccessHandle<SuccessResponse> successHandle,
                         FailHandle failHandle);
    void SetEmailAlready(const SetEmailAlreadyPostForm& form, SuccessHandle<SuccessResponse> successHandle,
                         FailHandle failHandle);
};

class NoticeModule : public BaseModule {
public:
    std::string NoticePostName() const;
    /// The notices to show: no id, `noticeShow` 1.
    void GetDravoNotice(int pageIndex, int pageSize, SuccessHandle<NoticeSuccessResponse> successHandle,
                        FailHandle failHandle);
    void GetNotice(const NoticePostForm& form, SuccessHandle<NoticeSuccessResponse> successHandle,
                   FailHandle failHandle);
};

/// Checks a text for sensitive words, or has them replaced.
class SensitiveModule : public BaseModule {
public:
    void CheckSensitiveWords(const SensitiveWordPostForm& form, SuccessHandle<CheckSensitiveResponse> successHandle,
                             FailHandle failHandle);
    void ReplaceSensitiveWords(const SensitiveWordPostForm& form, SuccessHandle<ReplaceSensitiveResponse> successHandle,
                               FailHandle failHandle);
};

} // namespace FennicGameService
