#pragma once

#include "engine/core/TypeBuilder.h"

#include <memory>
#include <string>
#include <vector>

namespace OrlimGame::AntiAddiction {

// The records of the compliance service, read and written by member name. A member missing from a reply keeps its
// default: false, 0, an empty text, an empty list, a nested record at its defaults.

/// The settings request's body.
struct AntiSettingRequestFormData {
    std::string projectName;

    static void Describe(Engine::TypeBuilder<AntiSettingRequestFormData>& type) {
        type.Field("projectName", &AntiSettingRequestFormData::projectName);
    }
};

/// The real-name request's body: the identity number goes twice, as `cardNo` and as `ai`.
struct CardInfo {
    std::string cardNo;
    std::string realName;
    std::string projectName;
    std::string ai;
    std::string userId;

    static void Describe(Engine::TypeBuilder<CardInfo>& type) {
        type.Field("cardNo", &CardInfo::cardNo)
            .Field("realName", &CardInfo::realName)
            .Field("projectName", &CardInfo::projectName)
            .Field("ai", &CardInfo::ai)
            .Field("userId", &CardInfo::userId);
    }
};

/// A moment of the local day.
struct AntiDate_HMS {
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Seconds since midnight.
    int Seconds() const { return hour * 3600 + minute * 60 + second; }

    static void Describe(Engine::TypeBuilder<AntiDate_HMS>& type) {
        type.Field("hour", &AntiDate_HMS::hour)
            .Field("minute", &AntiDate_HMS::minute)
            .Field("second", &AntiDate_HMS::second);
    }
};

/// One day's time rule: a daily allowance in seconds, and the allowed hours, both ends included.
struct AntiTimeLimitSetting {
    bool isLimitAccumulative = false;
    int limitAccumulativeValue = 0;
    bool isLimitTimePeriod = false;
    AntiDate_HMS startTime;
    AntiDate_HMS endTime;

    static void Describe(Engine::TypeBuilder<AntiTimeLimitSetting>& type) {
        type.Field("isLimitAccumulative", &AntiTimeLimitSetting::isLimitAccumulative)
            .Field("limitAccumulativeValue", &AntiTimeLimitSetting::limitAccumulativeValue)
            .Field("isLimitTimePeriod", &AntiTimeLimitSetting::isLimitTimePeriod)
            .Field("startTime", &AntiTimeLimitSetting::startTime)
            .Field("endTime", &AntiTimeLimitSetting::endTime);
    }
};

struct AntiTimeLimitData_DayData {
    AntiTimeLimitSetting setting;

    static void Describe(Engine::TypeBuilder<AntiTimeLimitData_DayData>& type) {
        type.Field("setting", &AntiTimeLimitData_DayData::setting);
    }
};

/// The rule of the weekdays listed, Sunday 0 to Saturday 6.
struct AntiTimeLimitData_WeekData {
    std::vector<int> week;
    AntiTimeLimitSetting setting;

    static void Describe(Engine::TypeBuilder<AntiTimeLimitData_WeekData>& type) {
        type.Field("week", &AntiTimeLimitData_WeekData::week).Field("setting", &AntiTimeLimitData_WeekData::setting);
    }
};

struct AntiTimeLimitData_WeekDatas {
    std::vector<AntiTimeLimitData_WeekData> weekDataList;

    static void Describe(Engine::TypeBuilder<AntiTimeLimitData_WeekDatas>& type) {
        type.Field("weekDataList", &AntiTimeLimitData_WeekDatas::weekDataList);
    }
};

/// The rules of the holiday modes in `limitMode`: one for every day (`limitCondition` 0) or by weekday (1).
struct SingleTimeLimitData {
    std::vector<int> limitMode;
    int limitCondition = 0;
    AntiTimeLimitData_DayData dayLimitData;
    AntiTimeLimitData_WeekDatas weekLimitData;

    static void Describe(Engine::TypeBuilder<SingleTimeLimitData>& type) {
        type.Field("limitMode", &SingleTimeLimitData::limitMode)
            .Field("limitCondition", &SingleTimeLimitData::limitCondition)
            .Field("dayLimitData", &SingleTimeLimitData::dayLimitData)
            .Field("weekLimitData", &SingleTimeLimitData::weekLimitData);
    }
};

struct AntiTimeLimitData {
    std::vector<SingleTimeLimitData> settings;

    static void Describe(Engine::TypeBuilder<AntiTimeLimitData>& type) {
        type.Field("settings", &AntiTimeLimitData::settings);
    }
};

/// One spending limit: the service's period type (0 single payment, 1 day, 2 week, 3 month, 4 year, 5 lifetime)
/// and the limit in fen, negative for none.
struct AntiPayData {
    int payLimitType = 0;
    int limitValue = 0;

    static void Describe(Engine::TypeBuilder<AntiPayData>& type) {
        type.Field("payLimitType", &AntiPayData::payLimitType).Field("limitValue", &AntiPayData::limitValue);
    }
};

struct AntiPayDatas {
    std::vector<AntiPayData> datas;

    /// The first limit of that service type, or null.
    const AntiPayData* GetData(int payLimitType) const {
        for (const AntiPayData& data : datas) {
            if (data.payLimitType == payLimitType) {
                return &data;
            }
        }
        return nullptr;
    }

    static void Describe(Engine::TypeBuilder<AntiPayDatas>& type) { type.Field("datas", &AntiPayDatas::datas); }
};

/// The limits of the ages from `minAge` up to, not including, `maxAge`.
struct AntiPayRange {
    int minAge = 0;
    int maxAge = 0;
    AntiPayDatas payDatas;

    static void Describe(Engine::TypeBuilder<AntiPayRange>& type) {
        type.Field("minAge", &AntiPayRange::minAge)
            .Field("maxAge", &AntiPayRange::maxAge)
            .Field("payDatas", &AntiPayRange::payDatas);
    }
};

struct AntiPaySetting {
    std::vector<AntiPayRange> limitSettings;

    static void Describe(Engine::TypeBuilder<AntiPaySetting>& type) {
        type.Field("limitSettings", &AntiPaySetting::limitSettings);
    }
};

struct AntiProjectSettingData {
    int aboveAge = 0;
    std::string ageTipContent;
    bool hasPayContent = false;

    static void Describe(Engine::TypeBuilder<AntiProjectSettingData>& type) {
        type.Field("aboveAge", &AntiProjectSettingData::aboveAge)
            .Field("ageTipContent", &AntiProjectSettingData::ageTipContent)
            .Field("hasPayContent", &AntiProjectSettingData::hasPayContent);
    }
};

/// The rules, addresses and texts the service gives every game. Texts may hold the placeholders {0} and {1}.
struct AntiGeneralSettingData {
    bool supportAntiAddictionSystem = false;
    bool showPrivacy = false;
    std::string isHolidayUrl;
    std::string isRealIdUrl;
    std::string isPrivacyUrl;
    std::string isGameUrl;
    std::string isGameEnUrl;
    std::string isContactInformation;
    AntiPaySetting paySetting;
    AntiTimeLimitData timeLimitSetting;
    std::string privacyTips;
    std::string registerTips;
    std::string warningText;
    std::string timeEndText;
    std::string noDataText;
    std::string limitHourText;
    std::string registerSuccessText_UnderAge;
    int limitTimeTextRate = 0;
    std::string playTimeText;
    std::string registerSuccessText;
    std::string timeLimitText;
    std::string payText;
    std::string noPayText;

    static void Describe(Engine::TypeBuilder<AntiGeneralSettingData>& type);
};

struct AntiSettingJsonData {
    AntiProjectSettingData projectSettingData;
    AntiGeneralSettingData generalSettingData;

    static void Describe(Engine::TypeBuilder<AntiSettingJsonData>& type) {
        type.Field("projectSettingData", &AntiSettingJsonData::projectSettingData)
            .Field("generalSettingData", &AntiSettingJsonData::generalSettingData);
    }
};

/// The settings reply; its `code` and `message` are carried and not examined.
struct AntiSettingResponse {
    std::string code;
    std::string message;
    AntiSettingJsonData data;

    static void Describe(Engine::TypeBuilder<AntiSettingResponse>& type) {
        type.Field("code", &AntiSettingResponse::code)
            .Field("message", &AntiSettingResponse::message)
            .Field("data", &AntiSettingResponse::data);
    }
};

/// The settings the system keeps for the run: the two parts of a settings reply, which the chosen time rule points
/// into.
struct AntiSettingData {
    std::shared_ptr<AntiProjectSettingData> projectSettingData;
    std::shared_ptr<AntiGeneralSettingData> generalSettingData;

    AntiSettingData(AntiSettingJsonData&& data)
        : projectSettingData(std::make_shared<AntiProjectSettingData>(std::move(data.projectSettingData))),
          generalSettingData(std::make_shared<AntiGeneralSettingData>(std::move(data.generalSettingData))) {}
};

/// The holiday reply: today's holiday mode.
struct HolidayData {
    int result = 0;
    std::string msg;

    static void Describe(Engine::TypeBuilder<HolidayData>& type) {
        type.Field("result", &HolidayData::result).Field("msg", &HolidayData::msg);
    }
};

/// The real-name reply: `result` "1" with `isok` is verified, "3" is pending, anything else a refusal.
struct RealNameResult {
    std::string result;
    std::string realname;
    std::string idcard;
    std::string error_code;
    std::string reason;
    bool isok = false;

    static void Describe(Engine::TypeBuilder<RealNameResult>& type) {
        type.Field("result", &RealNameResult::result)
            .Field("realname", &RealNameResult::realname)
            .Field("idcard", &RealNameResult::idcard)
            .Field("error_code", &RealNameResult::error_code)
            .Field("reason", &RealNameResult::reason)
            .Field("isok", &RealNameResult::isok);
    }
};

} // namespace OrlimGame::AntiAddiction
