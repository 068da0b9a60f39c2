#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// Where log lines go during a run: standard error, filtered by level, and any listeners (the driver, tests).
class Logger {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    void Write(LogLevel level, std::string_view text);
    void SetMinimum(LogLevel level) { minimum = level; }
    LogLevel Minimum() const { return minimum; }
    /// Listeners see every line, whatever the minimum. Returns an id for RemoveListener.
    int AddListener(Listener listener);
    void RemoveListener(int id);

    /// The logger of the running application, or nothing between runs.
    static Logger* Current();
    /// Made current by the application for the length of its run.
    class Scope {
    public:
        explicit Scope(Logger& logger);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Logger* previous;
    };

private:
    LogLevel minimum = LogLevel::Warning;
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
    bool writing = false;
};

namespace Log {

/// Sends a line to the running application's logger, or to standard error when none runs.
void Write(LogLevel level, std::string_view text);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log
} // namespace Engine
