/*
 * Reads the current time as a date, weekday and time of day, and formats dates and counts the days
 * between them.
 */
#include "services/compliance/AntiClock.h"

#include "engine/core/Application.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

namespace OrlimGame::AntiAddiction {

AntiMoment AntiClock::Now() {
    auto* app = Engine::Application::Current();
    const auto now = app ? app->GetTime().LocalNow() : std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1; tm_wday
    // stays 0 for Sunday.
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
            local.tm_wday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec};
}

std::string AntiClock::DateText(const AntiDate& date) {
    // "yyyy-MM-dd"
    return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

long AntiClock::DaysBetween(const AntiDate& from, const AntiDate& to) {
    using namespace std::chrono;
    const sys_days start = year_month_day{year(from.year), month(from.month), day(from.day)};
    const sys_days end = year_month_day{year(to.year), month(to.month), day(to.day)};
    // Negative when `to` is earlier; 28 February to 1 March gives 2 in a leap year, otherwise 1.
    return (end - start).count();
}

} // namespace OrlimGame::AntiAddiction
