#pragma once

#include <string>

/// A stopwatch of its own, shared by the run, that is not restarted by reading it.
namespace OrlimGame::GameUtils::TimeTool {

/// When it was last started, in seconds of OrlimTool's time stamp; 0 before the first start.
double TimeStamp();
/// Starts it, logging the message as information when there is one.
void BeginCountTime(const std::string& message = "");
/// Logs the message, " " and the seconds since the start as "0.000s".
void EndCountTime(const std::string& message);
double GetTimeStamp();

} // namespace OrlimGame::GameUtils::TimeTool
