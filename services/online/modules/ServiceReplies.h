#pragma once

#include "services/online/client/Responses.h"

#include <optional>
#include <string>
#include <vector>

// The replies of the service modules: what the client relies on, member by member. A `data` that the reply lacks
// stays without a value.

/// One item listed in a mail.
struct EMailItemData {
    std::string itemId;
    int count = 0;
    static void Describe(Engine::TypeBuilder<EMailItemData>& type);
};

/// What a mail's `content` text holds.
struct EMailContentData {
    std::string author;
    std::string content;
    std::vector<EMailItemData> itemData;
    static void Describe(Engine::TypeBuilder<EMailContentData>& type);
};

/// One mail of the player's list.
struct EmailData {
    std::string id;
    std::string creatorId;
    std::string title;
    /// A JSON text of an `EMailContentData`.
    std::string content;
    int email_show = 0;
    int email_cond = 0;
    double create_time = 0;
    bool ifRead = false;

    /// A fresh record read from `content`; one at its defaults when the text holds none.
    EMailContentData GetContentData() const;
    static void Describe(Engine::TypeBuilder<EmailData>& type);
};

/// What a notice's `content` text holds.
struct NoticeContentData {
    std::string bannerPath;
    std::string content;
    static void Describe(Engine::TypeBuilder<NoticeContentData>& type);
};

/// One notice.
struct NoticeRecordData {
    std::string id;
    std::string creatorId;
    std::string title;
    /// A JSON text of a `NoticeContentData`.
    std::string content;
    int noticeShow = 0;
    double createTime = 0;

    NoticeContentData GetContentData() const;
    static void Describe(Engine::TypeBuilder<NoticeRecordData>& type);
};

/// One page of a list as the service sends it; the paging members are passed on, not interpreted.
template <typename Record>
struct PagedData {
    std::vector<Record> records;
    int total = 0;
    int size = 0;
    int current = 0;
    bool optimizeCountSql = false;
    bool searchCount = false;
    std::string countId;
    std::string maxLimit;
    int pages = 0;
};

struct EMailData : PagedData<EmailData> {
    static void Describe(Engine::TypeBuilder<EMailData>& type);
};

struct NoticeData : PagedData<NoticeRecordData> {
    static void Describe(Engine::TypeBuilder<NoticeData>& type);
};

namespace FennicGameService {

/// The player's account record.
struct UserInfoData {
    std::string nickName;
    std::string userId;
    std::string platformId;
    /// Absent without a real-name registration; otherwise a JSON object text of texts, "Anti_BirthDay" among them.
    std::optional<std::string> identity;
    static void Describe(Engine::TypeBuilder<UserInfoData>& type);
};

struct LoginSuccessData {
    std::string token;
    std::optional<UserInfoData> data;
    static void Describe(Engine::TypeBuilder<LoginSuccessData>& type);
};

struct LoginSuccessResponse : SuccessResponse {
    std::optional<LoginSuccessData> data;
    static void Describe(Engine::TypeBuilder<LoginSuccessResponse>& type);
};

struct TokenLoginData {
    std::optional<UserInfoData> data;
    static void Describe(Engine::TypeBuilder<TokenLoginData>& type);
};

struct TokenLoginResponse : BaseResponse {
    std::optional<TokenLoginData> data;
    static void Describe(Engine::TypeBuilder<TokenLoginResponse>& type);
};

struct SendSmsSuccessResponse : SuccessResponse {
    std::string data;
    static void Describe(Engine::TypeBuilder<SendSmsSuccessResponse>& type);
};

struct GetEMailSuccessResponse : SuccessResponse {
    EMailData data;
    static void Describe(Engine::TypeBuilder<GetEMailSuccessResponse>& type);
};

struct NoticeSuccessResponse : SuccessResponse {
    NoticeData data;
    static void Describe(Engine::TypeBuilder<NoticeSuccessResponse>& type);
};

struct CheckSensitiveData {
    bool isDirty = false;
    static void Describe(Engine::TypeBuilder<CheckSensitiveData>& type);
};

struct CheckSensitiveResponse : BaseResponse {
    CheckSensitiveData data;
    static void Describe(Engine::TypeBuilder<CheckSensitiveResponse>& type);
};

struct ReplaceSensitiveData {
    bool isDirty = false;
    /// The text with the sensitive words replaced.
    std::string content;
    static void Describe(Engine::TypeBuilder<ReplaceSensitiveData>& type);
};

struct ReplaceSensitiveResponse : BaseResponse {
    ReplaceSensitiveData data;
    static void Describe(Engine::TypeBuilder<ReplaceSensitiveResponse>& type);
};

struct TrackingPointReplyData {
    std::string clientTag;
    static void Describe(Engine::TypeBuilder<TrackingPointReplyData>& type);
};

struct TrackingPointResponse : SuccessResponse {
    std::optional<TrackingPointReplyData> data;
    static void Describe(Engine::TypeBuilder<TrackingPointResponse>& type);
};

} // namespace FennicGameService
