/*
 * Reads the local clock as seconds, splits durations into hours, minutes and seconds, and times
 * stretches of work for the log. Time stamps start from LocalNow, which takes the application's
 * clock when one runs and the system's otherwise. The stopwatch keeps one start time in the run
 * state, so a new start overwrites the one before it and nested measurements are not possible.
 */
#include "framework/core/tools/TimeTools.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/core/RunState.h"
#include "framework/core/tools/Rounding.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace OrlimGame::OrlimTool {
namespace {

struct Stopwatch {
    double timeStamp = 0;
};

} // namespace

LocalDateTime LocalNow() {
    Engine::Application* application = Engine::Application::Current();
    auto now = application ? application->GetTime().LocalNow() : std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    auto since = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch());
    // Adds the zone's offset at that moment to the UTC count: 10:00 UTC with an offset of 7200
    // seconds is stored as 12:00. The result therefore differs from Unix time by that offset.
    return LocalDateTime(since + std::chrono::seconds(calendar.tm_gmtoff));
}

double GetTimeStamp() {
    return GetTimeStamp(LocalNow());
}

double GetTimeStamp(LocalDateTime dateTime) {
    return std::chrono::duration<double>(dateTime.time_since_epoch()).count();
}

void SecondsToTime(float seconds, int& hours, int& minutes) {
    SecondsToTime(seconds, false, hours, minutes);
}

// Negative durations count as 0. With `ceiling`, a started minute counts as a whole one: 61
// seconds give 2 minutes instead of 1.
void SecondsToTime(float seconds, bool ceiling, int& hours, int& minutes) {
    float s = std::max(seconds, 0.0f);
    float m = s / 60;
    hours = std::max(TruncateToInt(m / 60), 0);
    float rest = m - static_cast<float>(hours) * 60;
    if (ceiling) {
        rest = std::ceil(rest);
    }
    minutes = std::max(TruncateToInt(rest), 0);
    // Rounding up can fill the hour: 3599 seconds leave 59.98 minutes, which become 60 and are
    // carried over as 1 hour and 0 minutes.
    if (minutes >= 60) {
        hours += 1;
        minutes = 0;
    }
}

void SecondsToTime(float seconds, int& hours, int& minutes, float& secondsLeft) {
    float s = std::max(seconds, 0.0f);
    // Minutes must be rounded down here, or the seconds left would turn negative. 3725 seconds
    // give 1 hour, 2 minutes and 5 seconds.
    SecondsToTime(s, false, hours, minutes);
    secondsLeft = s - static_cast<float>(minutes) * 60 - static_cast<float>(hours) * 3600;
}

namespace TimeTool {

double TimeStamp() {
    return RunState::Of().Single<Stopwatch>()->timeStamp;
}

void BeginCountTime(const std::string& message) {
    RunState::Of().Single<Stopwatch>()->timeStamp = OrlimTool::GetTimeStamp();
    if (!message.empty()) {
        Engine::Log::Info("{}", message);
    }
}

void EndCountTime(const std::string& message) {
    Engine::Log::Info("{} {:.3f}s", message, OrlimTool::GetTimeStamp() - TimeStamp());
    // Restarts the count after the elapsed time is logged, so a further EndCountTime measures from
    // this one. The empty message keeps the restart out of the log.
    BeginCountTime("");
}

double GetTimeStamp() {
    return OrlimTool::GetTimeStamp();
}

} // namespace TimeTool
} // namespace OrlimGame::OrlimTool
