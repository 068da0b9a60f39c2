#include "engine/core/Log.h"

#include <cstdio>

namespace Engine {
namespace {

// The one handle on the current run; the run's state itself lives in its objects.
Logger* currentLogger = nullptr;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void WriteToStandardError(LogLevel level, std::string_view text) {
    std::string line = fmt::format("quarrow: {}: {}\n", LevelName(level), text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void Logger::Write(LogLevel level, std::string_view text) {
    if (level >= minimum) {
        WriteToStandardError(level, text);
    }
    // A listener that logs would otherwise recurse without end.
    if (writing) {
        return;
    }
    writing = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{writing};
    auto snapshot = listeners;
    for (auto& [id, listener] : snapshot) {
        listener(level, text);
    }
}

int Logger::AddListener(Listener listener) {
    listeners.emplace_back(nextId, std::move(listener));
    return nextId++;
}

void Logger::RemoveListener(int id) {
    std::erase_if(listeners, [id](auto& entry) { return entry.first == id; });
}

Logger* Logger::Current() {
    return currentLogger;
}

Logger::Scope::Scope(Logger& logger) : previous(currentLogger) {
    currentLogger = &logger;
}

Logger::Scope::~Scope() {
    currentLogger = previous;
}

namespace Log {

void Write(LogLevel level, std::string_view text) {
    if (Logger* logger = Logger::Current()) {
        logger->Write(level, text);
    } else if (level != LogLevel::Info) {
        WriteToStandardError(level, text);
    }
}

} // namespace Log
} // namespace Engine
