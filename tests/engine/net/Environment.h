/*
 * Changes the process environment for a test through setenv and unsetenv, keeping a list of what
 * each change replaced. The destructor walks that list backwards, so the order of the Set calls
 * decides what is put back last.
 */
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Testing {

/// Sets or clears environment variables for one test and puts the old values back at its end.
class EnvironmentScope {
public:
    EnvironmentScope() = default;
    ~EnvironmentScope() {
        // Backwards, so that a name set twice ends with its first value: unset, then "1", then "2"
        // goes back to "1" and then to unset.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

    void Set(const std::string& name, const std::optional<std::string>& value) {
        // Copied before the change below, which may overwrite the memory that getenv points to.
        const char* old = ::getenv(name.c_str());
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

} // namespace Engine::Testing
