#include "services/online/modules/ServiceReplies.h"

#include "engine/core/TypeBuilder.h"
#include "services/online/client/JsonUtil.h"

namespace {

template <typename Paged>
void DescribePaged(Engine::TypeBuilder<Paged>& type) {
    type.Field("records", &Paged::records)
        .Field("total", &Paged::total)
        .Field("size", &Paged::size)
        .Field("current", &Paged::current)
        .Field("optimizeCountSql", &Paged::optimizeCountSql)
        .Field("searchCount", &Paged::searchCount)
        .Field("countId", &Paged::countId)
        .Field("maxLimit", &Paged::maxLimit)
        .Field("pages", &Paged::pages);
}

template <typename T>
T ReadInner(const std::string& text) {
    return FennicGameService::JsonUtil::FromJson<T>(text).value_or(T{});
}

} // namespace

void EMailItemData::Describe(Engine::TypeBuilder<EMailItemData>& type) {
    type.Field("itemId", &EMailItemData::itemId).Field("count", &EMailItemData::count);
}

void EMailContentData::Describe(Engine::TypeBuilder<EMailContentData>& type) {
    type.Field("author", &EMailContentData::author)
        .Field("content", &EMailContentData::content)
        .Field("itemData", &EMailContentData::itemData);
}

EMailContentData EmailData::GetContentData() const {
    return ReadInner<EMailContentData>(content);
}

void EmailData::Describe(Engine::TypeBuilder<EmailData>& type) {
    type.Field("id", &EmailData::id)
        .Field("creatorId", &EmailData::creatorId)
        .Field("title", &EmailData::title)
        .Field("content", &EmailData::content)
        .Field("email_show", &EmailData::email_show)
        .Field("email_cond", &EmailData::email_cond)
        .Field("create_time", &EmailData::create_time)
        .Field("ifRead", &EmailData::ifRead);
}

void NoticeContentData::Describe(Engine::TypeBuilder<NoticeContentData>& type) {
    type.Field("bannerPath", &NoticeContentData::bannerPath).Field("content", &NoticeContentData::content);
}

NoticeContentData NoticeRecordData::GetContentData() const {
    return ReadInner<NoticeContentData>(content);
}

void NoticeRecordData::Describe(Engine::TypeBuilder<NoticeRecordData>& type) {
    type.Field("id", &NoticeRecordData::id)
        .Field("creatorId", &NoticeRecordData::creatorId)
        .Field("title", &NoticeRecordData::title)
        .Field("content", &NoticeRecordData::content)
        .Field("noticeShow", &NoticeRecordData::noticeShow)
        .Field("createTime", &NoticeRecordData::createTime);
}

void EMailData::Describe(Engine::TypeBuilder<EMailData>& type) {
    DescribePaged(type);
}

void NoticeData::Describe(Engine::TypeBuilder<NoticeData>& type) {
    DescribePaged(type);
}

namespace FennicGameService {

void UserInfoData::Describe(Engine::TypeBuilder<UserInfoData>& type) {
    type.Field("nickName", &UserInfoData::nickName)
        .Field("userId", &UserInfoData::userId)
        .Field("platformId", &UserInfoData::platformId)
        .Field("identity", &UserInfoData::identity);
}

void LoginSuccessData::Describe(Engine::TypeBuilder<LoginSuccessData>& type) {
    type.Field("token", &LoginSuccessData::token).Field("data", &LoginSuccessData::data);
}

void LoginSuccessResponse::Describe(Engine::TypeBuilder<LoginSuccessResponse>& type) {
    type.Base<SuccessResponse>().Field("data", &LoginSuccessResponse::data);
}

void TokenLoginData::Describe(Engine::TypeBuilder<TokenLoginData>& type) {
    type.Field("data", &TokenLoginData::data);
}

void TokenLoginResponse::Describe(Engine::TypeBuilder<TokenLoginResponse>& type) {
    type.Base<BaseResponse>().Field("data", &TokenLoginResponse::data);
}

void SendSmsSuccessResponse::Describe(Engine::TypeBuilder<SendSmsSuccessResponse>& type) {
    type.Base<SuccessResponse>().Field("data", &SendSmsSuccessResponse::data);
}

void GetEMailSuccessResponse::Describe(Engine::TypeBuilder<GetEMailSuccessResponse>& type) {
    type.Base<SuccessResponse>().Field("data", &GetEMailSuccessResponse::data);
}

void NoticeSuccessResponse::Describe(Engine::TypeBuilder<NoticeSuccessResponse>& type) {
    type.Base<SuccessResponse>().Field("data", &NoticeSuccessResponse::data);
}

void CheckSensitiveData::Describe(Engine::TypeBuilder<CheckSensitiveData>& type) {
    type.Field("isDirty", &CheckSensitiveData::isDirty);
}

void CheckSensitiveResponse::Describe(Engine::TypeBuilder<CheckSensitiveResponse>& type) {
    type.Base<BaseResponse>().Field("data", &CheckSensitiveResponse::data);
}

void ReplaceSensitiveData::Describe(Engine::TypeBuilder<ReplaceSensitiveData>& type) {
    type.Field("isDirty", &ReplaceSensitiveData::isDirty).Field("content", &ReplaceSensitiveData::content);
}

void ReplaceSensitiveResponse::Describe(Engine::TypeBuilder<ReplaceSensitiveResponse>& type) {
    type.Base<BaseResponse>().Field("data", &ReplaceSensitiveResponse::data);
}

void TrackingPointReplyData::Describe(Engine::TypeBuilder<TrackingPointReplyData>& type) {
    type.Field("clientTag", &TrackingPointReplyData::clientTag);
}

void TrackingPointResponse::Describe(Engine::TypeBuilder<TrackingPointResponse>& type) {
    type.Base<SuccessResponse>().Field("data", &TrackingPointResponse::data);
}

} // namespace FennicGameService
