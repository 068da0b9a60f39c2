#pragma once

#include "services/compliance/realname/AntiUtil.h"

#include <string>

namespace OrlimGame::AntiAddiction {

/// A moment of the local clock, as the compliance rules read it.
struct AntiMoment {
    AntiDate date;
    /// Sunday 0 to Saturday 6.
    int weekday = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    int SecondsOfDay() const { return hour * 3600 + minute * 60 + second; }
};

/// The compliance module's "now": the engine's local clock of the running application, which a test may set.
class AntiClock {
public:
    AntiClock() = delete;

    static AntiMoment Now();
    static AntiDate Today() { return Now().date; }
    /// "yyyy-MM-dd".
    static std::string DateText(const AntiDate& date);
    /// Whole days from `from` to `to`.
    static long DaysBetween(const AntiDate& from, const AntiDate& to);
};

} // namespace OrlimGame::AntiAddiction
