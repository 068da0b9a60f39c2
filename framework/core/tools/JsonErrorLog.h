#pragma once

#include <exception>
#include <string_view>

namespace OrlimGame {

/// Writes what the JSON reader and writer report as errors to the engine's log: one error line a trace, the level in
/// square brackets and then the message. Lesser traces are filtered out before they reach it.
class JsonErrorLog {
public:
    /// The levels of a trace, from none to all of them.
    enum class TraceLevel { Off, Error, Warning, Info, Verbose };

    /// Only error traces pass.
    TraceLevel LevelFilter() const { return TraceLevel::Error; }
    void Trace(TraceLevel level, std::string_view message, const std::exception* error) const;

    static const char* LevelName(TraceLevel level);
};

} // namespace OrlimGame
