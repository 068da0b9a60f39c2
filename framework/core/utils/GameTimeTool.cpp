/*
 * Measures elapsed time from a start stamp kept in RunState, which callers in the same run share.
 * EndCountTime leaves the stamp alone, so several ends can be measured from one start.
 */
#include "framework/core/utils/GameTimeTool.h"

#include "engine/core/Log.h"
#include "framework/core/RunState.h"
#include "framework/core/tools/TimeTools.h"

namespace OrlimGame::GameUtils::TimeTool {
namespace {

struct Stopwatch {
    double timeStamp = 0;
};

} // namespace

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
    // A start at 100 and an end at 102.5 log "load 2.500s".
    Engine::Log::Info("{} {:.3f}s", message, OrlimTool::GetTimeStamp() - TimeStamp());
}

double GetTimeStamp() {
    return OrlimTool::GetTimeStamp();
}

} // namespace OrlimGame::GameUtils::TimeTool
