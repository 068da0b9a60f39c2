#include "tools/service/ServiceState.h"

namespace QuarrowService {
namespace {

Json Clock(int hour, int minute, int second) {
    return {{"hour", hour}, {"minute", minute}, {"second", second}};
}

/// An hour's allowance, between 20:00:00 and 20:59:59.
Json EveningHour() {
    return {{"isLimitAccumulative", true},
            {"limitAccumulativeValue", 3600},
            {"isLimitTimePeriod", true},
            {"startTime", Clock(20, 0, 0)},
            {"endTime", Clock(20, 59, 59)}};
}

Json Limit(int type, int fen) {
    return {{"payLimitType", type}, {"limitValue", fen}};
}

/// The ages from `minAge` up to, not including, `maxAge`, as the clients read a band.
Json Band(int minAge, int maxAge, Json datas) {
    return {{"minAge", minAge}, {"maxAge", maxAge}, {"payDatas", {{"datas", std::move(datas)}}}};
}

} // namespace

// Holiday mode 0 is an ordinary day: minors play an hour in the evening on Friday, Saturday and Sunday, and not on
// the other days, for which no rule exists. Mode 1 is a statutory holiday: an hour in the evening. Spending: nothing
// under 8; from 8 to 15, 50 yuan a payment and 200 a month; from 16 to 17, 100 and 400.
Json ComplianceSettings(const std::string& root) {
    Json project = {{"aboveAge", 1},
                    {"ageTipContent",
                     "本游戏适合8岁以上的玩家。游戏以绘画和解谜为主，没有暴力和恐怖内容，也没有与陌生人交流的功能。"},
                    {"hasPayContent", true}};
    Json time = {
        {"settings",
         Json::array({
             {{"limitMode", {0}},
              {"limitCondition", 1},
              {"dayLimitData", {{"setting", Json::object()}}},
              {"weekLimitData", {{"weekDataList", Json::array({{{"week", {5, 6, 0}}, {"setting", EveningHour()}}})}}}},
             {{"limitMode", {1}},
              {"limitCondition", 0},
              {"dayLimitData", {{"setting", EveningHour()}}},
              {"weekLimitData", {{"weekDataList", Json::array()}}}},
         })}};
    Json pay = {{"limitSettings", Json::array({
                                      Band(0, 8, Json::array({Limit(0, 0), Limit(3, 0)})),
                                      Band(8, 16, Json::array({Limit(0, 5000), Limit(3, 20000)})),
                                      Band(16, 18, Json::array({Limit(0, 10000), Limit(3, 40000)})),
                                  })}};
    Json general = {
        {"supportAntiAddictionSystem", true},
        {"showPrivacy", true},
        {"isHolidayUrl", root + "/anti/holiday"},
        {"isRealIdUrl", root + "/anti/realName"},
        {"isPrivacyUrl", root + "/anti/privacy"},
        {"isGameUrl", "https://www.example.com/quarrow/cn"},
        {"isGameEnUrl", "https://www.example.com/quarrow/en"},
        {"isContactInformation", "客服邮箱：help@example.com"},
        {"paySetting", pay},
        {"timeLimitSetting", time},
        {"privacyTips", "在开始游戏之前，请阅读并同意我们的隐私政策。我们只收集登录和防沉迷所必需的信息。"},
        {"registerTips", "根据国家规定，游戏用户需要进行实名认证。请填写身份证上的姓名和号码。"},
        {"warningText", "{0}\n{1}"},
        {"timeEndText", "你今天的游戏时间已经用完了，明天再来画廊吧。（{0}）"},
        {"noDataText", "今天不是未成年人可以游戏的日子。"},
        {"limitHourText", "现在不在未成年人可以游戏的时段内。"},
        {"registerSuccessText_UnderAge", "实名认证成功。你是未成年人：{0}"},
        {"limitTimeTextRate", 1},
        {"playTimeText", "今日已玩{0}分钟/共{1}分钟"},
        {"registerSuccessText", "实名认证成功"},
        {"timeLimitText", "未成年人仅可在周五、周六、周日和法定节假日的20时至21时游戏一小时。"},
        {"payText",
         "8岁以下不能充值；8至15岁单次不超过50元、每月不超过200元；16至17岁单次不超过100元、每月不超过400元。"},
        {"noPayText", "本游戏没有付费内容。"},
    };
    return {{"projectSettingData", project}, {"generalSettingData", general}};
}

} // namespace QuarrowService
