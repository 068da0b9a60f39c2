#include "services/online/modules/ServiceForms.h"

#include "engine/core/TypeBuilder.h"

namespace FennicGameService {

void AccountPasswordForm::Describe(Engine::TypeBuilder<AccountPasswordForm>& type) {
    type.Base<BasePostForm>()
        .Field("operateType", &AccountPasswordForm::operateType)
        .Field("account", &AccountPasswordForm::account)
        .Field("password", &AccountPasswordForm::password);
}

AccountPasswordRegisterForm::AccountPasswordRegisterForm(std::string account, std::string password,
                                                         std::string nickname, std::string phone, std::string captcha)
    : AccountPasswordRegisterForm(std::move(account), std::move(password), std::move(nickname)) {
    this->phone = std::move(phone);
    this->captcha = std::move(captcha);
}

AccountPasswordRegisterForm::AccountPasswordRegisterForm(std::string account, std::string password,
                                                         std::string nickname)
    : nickName(std::move(nickname)) {
    operateType = 0;
    this->account = std::move(account);
    this->password = std::move(password);
}

void AccountPasswordRegisterForm::Describe(Engine::TypeBuilder<AccountPasswordRegisterForm>& type) {
    type.Base<AccountPasswordForm>()
        .Field("nickName", &AccountPasswordRegisterForm::nickName)
        .Field("phone", &AccountPasswordRegisterForm::phone)
        .Field("captcha", &AccountPasswordRegisterForm::captcha);
}

PhoneCaptchaRegisterForm::PhoneCaptchaRegisterForm(std::string phone, std::string captcha, std::string password)
    : captcha(std::move(captcha)) {
    operateType = 1;
    account = std::move(phone);
    this->password = std::move(password);
}

void PhoneCaptchaRegisterForm::Describe(Engine::TypeBuilder<PhoneCaptchaRegisterForm>& type) {
    type.Base<AccountPasswordForm>().Field("captcha", &PhoneCaptchaRegisterForm::captcha);
}

void TokenForm::Describe(Engine::TypeBuilder<TokenForm>& type) {
    type.Base<BasePostForm>().Field("token", &TokenForm::token);
}

void PhoneForm::Describe(Engine::TypeBuilder<PhoneForm>& type) {
    type.Base<BasePostForm>().Field("phone", &PhoneForm::phone);
}

void SendSms_Phone_PostForm::Describe(Engine::TypeBuilder<SendSms_Phone_PostForm>& type) {
    type.Base<BasePostForm>().Field("phone", &SendSms_Phone_PostForm::phone);
}

void SendSms_Account_PostForm::Describe(Engine::TypeBuilder<SendSms_Account_PostForm>& type) {
    type.Base<BasePostForm>().Field("account", &SendSms_Account_PostForm::account);
}

void ModifyUserInfoPostForm::Describe(Engine::TypeBuilder<ModifyUserInfoPostForm>& type) {
    type.Base<BasePostForm>().Field("nickName", &ModifyUserInfoPostForm::nickName);
}

void ModifyUserPostForm::Describe(Engine::TypeBuilder<ModifyUserPostForm>& type) {
    type.Base<BasePostForm>()
        .Field("captcha", &ModifyUserPostForm::captcha)
        .Field("password", &ModifyUserPostForm::password)
        .Field("phone", &ModifyUserPostForm::phone);
}

void EmailPostForm::Describe(Engine::TypeBuilder<EmailPostForm>& type) {
    type.Base<BasePostForm>().Field("pageIndex", &EmailPostForm::pageIndex).Field("pageSize", &EmailPostForm::pageSize);
}

void SetEmailAlreadyPostForm::Describe(Engine::TypeBuilder<SetEmailAlreadyPostForm>& type) {
    type.Base<BasePostForm>().Field("emailId", &SetEmailAlreadyPostForm::emailId);
}

void NoticePostForm::Describe(Engine::TypeBuilder<NoticePostForm>& type) {
    type.Base<BasePostForm>()
        .Field("id", &NoticePostForm::id)
        .Field("noticeShow", &NoticePostForm::noticeShow)
        .Field("pageIndex", &NoticePostForm::pageIndex)
        .Field("pageSize", &NoticePostForm::pageSize);
}

void SensitiveWordPostForm::Describe(Engine::TypeBuilder<SensitiveWordPostForm>& type) {
    type.Base<BasePostForm>().Field("content", &SensitiveWordPostForm::content);
}

void BaseEventParm::Describe(Engine::TypeBuilder<BaseEventParm>&) {}

void EventParam::Describe(Engine::TypeBuilder<EventParam>& type) {
    type.Base<BaseEventParm>()
        .Field("channelName", &EventParam::channelName)
        .Field("projectName", &EventParam::projectName);
}

void TrackingPointData::Describe(Engine::TypeBuilder<TrackingPointData>& type) {
    type.Base<BasePostForm>()
        .Field("eventParams", &TrackingPointData::eventParams)
        .Field("projectName", &TrackingPointData::projectName)
        .Field("eventId", &TrackingPointData::eventId);
}

} // namespace FennicGameService
