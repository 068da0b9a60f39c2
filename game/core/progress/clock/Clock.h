#pragma once

#include "framework/core/EventArgs.h"

#include <string>

namespace Quarrow {

using OrlimGame::ClockTime;

/// "hh:mm:ss", each number padded to two digits.
std::string ToString(const ClockTime& time);

/// The game's one clock: an hour of 1 to 12, a minute and a second, kept in the chapter's save under
/// "MiniGameClockTime" and moved by the clock puzzles' hands. It loads when a setter or `CurrentTime` first needs it,
/// and again after the chapter's save is loaded or deleted, so that a slot never receives another slot's time.
class Clock {
public:
    static constexpr const char* _saveKey = "MiniGameClockTime";

    /// The values in memory, without loading them first: 0 before the first load.
    static int Hour();
    static int Minute();
    static int Second();
    /// Modulo 12, with 0 kept as 12; loads first, and saves.
    static void SetHour(int value);
    /// Modulo 60; loads first, and saves.
    static void SetMinute(int value);
    static void SetSecond(int value);
    /// Stores the three values as they are, without loading or wrapping, and saves.
    static void SetTime(int hour, int minute, int second);
    static void SetTime(const ClockTime& time);
    static ClockTime CurrentTime();

    /// Loads the time unless it is loaded: an empty or unreadable text gives a random hour and minute, saved at once.
    static void InternalCheck();
    static void SaveTime();
};

} // namespace Quarrow
