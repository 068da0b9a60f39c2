#pragma once

#include <array>
#include <utility>

namespace OrlimGame::AntiAddiction {

/// The warnings of the module; the warning window shows one at a time.
enum class WarningType {
    warning = 0,
    timeEnd = 1,
    limitTime = 2,
    underAgeWarning = 3,
    limitPayOnce = 4,
    limitPayDay = 5,
    limitPayWeek = 6,
    limitPayMonth = 7,
    limitPayYear = 8,
    limitPayPermanent = 9,
    noData = 10,
    failAnitSettingData = 11,
    failHolidayData = 12,
};

enum class KindTipsType { warning = 0 };

/// The module's spending periods; the service numbers them otherwise (`AntiSetting::GetPayLimitType`).
enum class PayLimitType { None = 0, Once = 1, Month = 2, Day = 3, Week = 4, Year = 5, Permanent = 6 };

/// The age-rating icons, by `aboveAge`.
enum class AgeTipType { Eight = 0, Twelve = 1, Sixteen = 2 };

enum class MessageBoardType { Normal = 0, Error = 1 };

/// Where the game runs, for the age-rating and privacy buttons only.
enum class AntiPlatform { Mobile, WindowsPlayer, MacPlayer, WindowsEditor, Other };

inline auto DescribeEnum(WarningType) {
    using W = WarningType;
    return std::array{std::pair{"warning", W::warning},
                      std::pair{"timeEnd", W::timeEnd},
                      std::pair{"limitTime", W::limitTime},
                      std::pair{"underAgeWarning", W::underAgeWarning},
                      std::pair{"limitPayOnce", W::limitPayOnce},
                      std::pair{"limitPayDay", W::limitPayDay},
                      std::pair{"limitPayWeek", W::limitPayWeek},
                      std::pair{"limitPayMonth", W::limitPayMonth},
                      std::pair{"limitPayYear", W::limitPayYear},
                      std::pair{"limitPayPermanent", W::limitPayPermanent},
                      std::pair{"noData", W::noData},
                      std::pair{"failAnitSettingData", W::failAnitSettingData},
                      std::pair{"failHolidayData", W::failHolidayData}};
}

inline auto DescribeEnum(MessageBoardType) {
    return std::array{std::pair{"Normal", MessageBoardType::Normal}, std::pair{"Error", MessageBoardType::Error}};
}

} // namespace OrlimGame::AntiAddiction
