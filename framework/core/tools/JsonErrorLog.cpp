/*
 * Filters a trace by level and writes it, prefixed with the level's name, as one engine error
 * line.
 */
#include "framework/core/tools/JsonErrorLog.h"

#include "engine/core/Log.h"

namespace OrlimGame {

const char* JsonErrorLog::LevelName(TraceLevel level) {
    switch (level) {
    case TraceLevel::Off: return "Off";
    case TraceLevel::Error: return "Error";
    case TraceLevel::Warning: return "Warning";
    case TraceLevel::Info: return "Info";
    case TraceLevel::Verbose: return "Verbose";
    }
    return "Unknown";
}

void JsonErrorLog::Trace(TraceLevel level, std::string_view message, const std::exception*) const {
    // Off needs its own test: it is the lowest enumerator, so the comparison alone would let it
    // through.
    if (level == TraceLevel::Off || level > LevelFilter()) {
        return;
    }
    Engine::Log::Error("[{}]{}", LevelName(level), message);
}

} // namespace OrlimGame
