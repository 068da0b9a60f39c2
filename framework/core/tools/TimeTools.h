#pragma once

#include <chrono>
#include <string>

/// Time stamps count seconds of the local clock since 1970, read as clock values: 1970-01-02 00:00:00 is 86400
/// whatever the time zone.
namespace OrlimGame::OrlimTool {

using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

/// The run's local clock (which tests can set), or the system's between runs.
LocalDateTime LocalNow();
double GetTimeStamp();
double GetTimeStamp(LocalDateTime dateTime);

/// Whole hours and minutes of the seconds (none below 0); with `ceiling`, a started minute counts as whole.
void SecondsToTime(float seconds, int& hours, int& minutes);
void SecondsToTime(float seconds, bool ceiling, int& hours, int& minutes);
void SecondsToTime(float seconds, int& hours, int& minutes, float& secondsLeft);

/// A stopwatch shared by the whole run: a second start overwrites the first.
namespace TimeTool {
/// When the stopwatch was last started; 0 before the first start.
double TimeStamp();
/// Starts it, logging the message as information when there is one.
void BeginCountTime(const std::string& message = "");
/// Logs the message and the seconds since the start ("load 0.250s"), then starts it again.
void EndCountTime(const std::string& message);
double GetTimeStamp();
} // namespace TimeTool

} // namespace OrlimGame::OrlimTool
