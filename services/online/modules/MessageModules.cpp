#include "services/online/modules/MessageModules.h"

#include "services/online/client/ServiceConfig.h"

namespace FennicGameService {
namespace {

/// A method name of the settings, or its default without them.
std::string Configured(std::string ServiceConfig::* member, const char* fallback) {
    auto config = ServiceConfig::Instance();
    return config ? (*config).*member : std::string(fallback);
}

} // namespace

std::string CaptchaModule::CodePath() const {
    return Configured(&ServiceConfig::codePostName, "sendSms");
}

void CaptchaModule::SendSmsByPhone(const std::string& phone, SuccessHandle<SendSmsSuccessResponse> successHandle,
                                   FailHandle failHandle) {
    SendSms_Phone_PostForm form;
    form.phone = phone;
    SendSmsByPhone(form, std::move(successHandle), std::move(failHandle));
}

void CaptchaModule::SendSmsByPhone(const SendSms_Phone_PostForm& form,
                                   SuccessHandle<SendSmsSuccessResponse> successHandle, FailHandle failHandle) {
    PostData<SendSmsSuccessResponse>(CodePath(), form, std::move(successHandle), std::move(failHandle));
}

void CaptchaModule::SendSmsByAccount(const std::string& account, SuccessHandle<SendSmsSuccessResponse> successHandle,
                                     FailHandle failHandle) {
    SendSms_Account_PostForm form;
    form.account = account;
    SendSmsByAccount(form, std::move(successHandle), std::move(failHandle));
}

void CaptchaModule::SendSmsByAccount(const SendSms_Account_PostForm& form,
                                     SuccessHandle<SendSmsSuccessResponse> successHandle, FailHandle failHandle) {
    PostData<SendSmsSuccessResponse>(CodePath(), form, std::move(successHandle), std::move(failHandle));
}

std::string EMailModule::EmailPath() const {
    return Configured(&ServiceConfig::emilPostName, "getEmail");
}

std::string EMailModule::EmailSetAlreadyPath() const {
    return Configured(&ServiceConfig::emilAlreadyPostName, "postEmailAlready");
}

void EMailModule::GetEmail(int pageIndex, int pageSize, SuccessHandle<GetEMailSuccessResponse> successHandle,
                           FailHandle failHandle) {
    EmailPostForm form;
    form.pageIndex = pageIndex;
    form.pageSize = pageSize;
    GetEmail(form, std::move(successHandle), std::move(failHandle));
}

void EMailModule::GetEmail(const EmailPostForm& form, SuccessHandle<GetEMailSuccessResponse> successHandle,
                           FailHandle failHandle) {
    PostData<GetEMailSuccessResponse>(EmailPath(), form, std::move(successHandle), std::move(failHandle));
}

void EMailModule::SetEmailAlready(const std::string& emailId, SuccessHandle<SuccessResponse> successHandle,
                                  FailHandle failHandle) {
    SetEmailAlreadyPostForm form;
    form.emailId = emailId;
    SetEmailAlready(form, std::move(successHandle), std::move(failHandle));
}

void EMailModule::SetEmailAlready(const SetEmailAlreadyPostForm& form, SuccessHandle<SuccessResponse> successHandle,
                                  FailHandle failHandle) {
    PostData<SuccessResponse>(EmailSetAlreadyPath(), form, std::move(successHandle), std::move(failHandle));
}

std::string NoticeModule::NoticePostName() const {
    return Configured(&ServiceConfig::noticePostName, "getDravoNotice");
}

void NoticeModule::GetDravoNotice(int pageIndex, int pageSize, SuccessHandle<NoticeSuccessResponse> successHandle,
                                  FailHandle failHandle) {
    NoticePostForm form;
    form.noticeShow = 1;
    form.pageIndex = pageIndex;
    form.pageSize = pageSize;
    GetNotice(form, std::move(successHandle), std::move(failHandle));
}

void NoticeModule::GetNotice(const NoticePostForm& form, SuccessHandle<NoticeSuccessResponse> successHandle,
                             FailHandle failHandle) {
    PostData<NoticeSuccessResponse>(NoticePostName(), form, std::move(successHandle), std::move(failHandle));
}

void SensitiveModule::CheckSensitiveWords(const SensitiveWordPostForm& form,
                                          SuccessHandle<CheckSensitiveResponse> successHandle, FailHandle failHandle) {
    PostData<CheckSensitiveResponse>("checkSensitiveWords", form, std::move(successHandle), std::move(failHandle));
}

void SensitiveModule::ReplaceSensitiveWords(const SensitiveWordPostForm& form,
                                            SuccessHandle<ReplaceSensitiveResponse> successHandle,
                                            FailHandle failHandle) {
    PostData<ReplaceSensitiveResponse>("replaceSensitiveWords", form, std::move(successHandle), std::move(failHandle));
}

} // namespace FennicGameService
