#pragma once

#include "engine/core/Application.h"

#include <string>
#include <vector>

/// An application whose error and information lines the test can read.
struct TableLog {
    Engine::Application app;
    std::vector<std::string> errors;
    std::vector<std::string> infos;

    TableLog() {
        app.GetLogger().AddListener([this](Engine::LogLevel level, std::string_view text) {
            (level == Engine::LogLevel::Error ? errors : infos).emplace_back(text);
        });
    }
};
